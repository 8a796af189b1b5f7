/*
 * Shows a row of fetch time for each data fetcher and a running total while loading goes on.
 * `Construct` notes the fetchers, `Start` makes their lines and `Update` refreshes them until the
 * message of completion.
 */
#include "ui/dev/LoadingPanelForTest.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/system/Time.h"
#include "framework/lifecycle/IDataFetcher.h"
#include "framework/lifecycle/LoadingInfo.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/util/TimeText.h"
#include "ui/core/UiMessages.h"
#include "ui/dev/DevManager.h"

namespace plinth::inline ui {

void LoadingPanelForTest::Construct(const std::vector<IDataFetcher*>& dataFetchers, const DevManager& devManager) {
    // The text stays empty until `Start` has made the line. The fetcher is a bare pointer and must
    // outlive its use in `Update`.
    for (const IDataFetcher* fetcher : dataFetchers)
        rows.push_back({fetcher, {}});

    // The message only tells of later settings, so the present mode is applied by hand.
    ShowRoot(devManager.DebugMode());
    Dispatcher::Get<MessageUpdateDebugMode>().Add(this, &LoadingPanelForTest::ShowRoot);
    Dispatcher::Get<MessageLoadingComplete>().Add(this, [this] { completed = true; });
}

void LoadingPanelForTest::Start() {
    for (Row& row : rows) {
        SceneObject& line = Instantiate(Object().Require("RowTemplate"), Object().Require("Rows"));
        line.Require<Text>("Label").SetText(row.fetcher->Name());
        line.SetActive(true);
        row.time = line.Require<Text>("Time");
    }
}

void LoadingPanelForTest::Update() {
    // The last figures stay on show and no longer grow.
    if (completed)
        return;

    for (const Row& row : rows)
        row.time->SetText(fmt::format("{}ms", row.fetcher->FetchTime()));
    const auto elapsed = Time::Local() - Service<LoadingInfo>().startTime;
    // The elapsed time is passed off as a time of day so that the clock formatter can print it.
    Object().Require<Text>("Total").SetText(FormatTimeOfDay(WallTime(elapsed), 1));
}

void LoadingPanelForTest::ShowRoot(bool show) {
    Object().Require("Root").SetActive(show);
}

}  // namespace plinth::inline ui
