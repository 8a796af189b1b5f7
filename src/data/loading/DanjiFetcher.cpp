/*
 * Loads a complex in steps that share `result`. `FetchData` downloads into a fresh result and
 * publishes it only on success, `ValidateData` looks for the first defect and reports it, and
 * `ProcessData` creates the scene objects. The later steps go through `Result()`, so without a
 * loaded complex validation fails and processing does nothing. The times of the steps go to the
 * diagnostics.
 */
#include "data/loading/DanjiFetcher.h"

#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/loading/DanjiDownload.h"
#include "data/loading/DanjiValidator.h"
#include "data/loading/Terrain.h"
#include "data/rest/NetworkManager.h"
#include "engine/async/Combinators.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Log.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/diagnostics/IDiagnostic.h"
#include "framework/diagnostics/StopWatch.h"
#include "framework/lifecycle/IFrameworkUI.h"
#include "framework/lifecycle/IPlinthFramework.h"
#include "framework/lifecycle/PlinthDataProvider.h"

namespace plinth::inline data {
namespace {

/// Bad data is a failed fetch, which the user can retry.
Task<bool> FalseIfMalformed(Task<bool> download) {
    // Shared by both handlers, which turn malformed data into a plain false. Exceptions of other
    // types still reach the awaiting caller.
    const auto fail = [](const std::exception& error) {
        Log::Error("The complex's data is malformed: {}", error.what());
        return false;
    };
    try {
        co_return co_await download;
    } catch (const MalformedData& error) {
        co_return fail(error);
    } catch (const std::invalid_argument& error) {
        co_return fail(error);
    }
}

}  // namespace

DanjiFetcher::DanjiFetcher(IPlinthFramework& plinthFramework, DanjiAssetBundleHelper& bundles, IDiagnostic& diagnostics,
                           const NetworkManager& network, const PlinthDataProvider& dataProvider, IFrameworkUI& screens)
    : plinthFramework(plinthFramework),
      bundles(bundles),
      diagnostics(diagnostics),
      network(network),
      dataProvider(dataProvider),
      screens(screens) {}

Task<bool> DanjiFetcher::FetchData(CancellationToken token) {
    auto span = StopWatch::Start(Name() + ":FetchData", {}, true);
    // The download only adds to this time, so without the reset a second fetch would include the
    // waits of the first.
    fetchTime = 0;
    // Dropping the old result destroys its scene objects, and `Result()` stays null while the
    // download runs or if it fails.
    result.reset();

    // The download fills a local result, so a failed run never leaves a half-filled complex in the
    // member.
    auto fetched = std::make_unique<DanjiFetcherResult>();
    DanjiDownload download(network, bundles, dataProvider.Options(), *fetched, fetchTime);
    if (!co_await WithCancellation(FalseIfMalformed(download.Run(token)), token))
        co_return false;

    result = std::move(fetched);
    // Cleared only once the new result is in place, as the flag would otherwise keep hiding it
    // after an earlier release.
    released = false;
    RecordTime("FetchData", span.End());
    co_return true;
}

bool DanjiFetcher::ValidateData() {
    const std::optional<DanjiDefect> defect = FindDefect();
    if (defect)
        Report(*defect);
    return !defect;
}

std::optional<DanjiDefect> DanjiFetcher::FindDefect() {
    if (!Result())
        return DanjiDefect::NotLoaded();

    std::optional<DanjiDefect> defect;
    Measure("Dongs", "ValidateData:DongHoData", [&] { defect = FindBuildingDefect(result->Danji); });
    // Units are checked only when the buildings are sound, so the defect of a building is the one
    // reported.
    if (!defect)
        Measure("DongHoData", "ValidateData:DongHoData", [&] { defect = FindUnitDefect(result->Danji); });
    return defect;
}

void DanjiFetcher::Report(const DanjiDefect& defect) {
    // The service gets the full wording at every stage. A missing complex, for example, is sent
    // for building "unknown" as "[API오류] 단지 데이터를 받는데 실패했습니다".
    network.DanjiAPI.PostDanjiError(dataProvider.Options().danjiId, defect.BuildingId,
                                    fmt::format("[{}] {}", defect.ErrorType, defect.Message));

    // In production the user sees only a general error text; at other stages the box shows the
    // defect's own type and message.
    const bool forPublic = dataProvider.Stage() == PlinthStage::Prod();
    screens.OpenMessageBox({.title = forPublic ? "오류" : defect.ErrorType,
                            .text = forPublic ? "단지 데이터에 오류가 발생했습니다" : defect.Message,
                            .choices = {{"종료", [this] { plinthFramework.Quit(); }}},
                            .insistent = true});
}

Task<bool> DanjiFetcher::ProcessData() {
    if (!Result())
        co_return true;

    Measure("DanjiFetcher:ProcessData:HoModelPooling", "ProcessData:HoModelingPool", [&] {
        result->HoModelRoot = SceneObject::Create("HoModelingPoolRoot");
        Service<Scenes>().KeepAcrossLoads(*result->HoModelRoot);
    });
    // Must come before the terrain step, which takes its default terrain from `StaticAssets`.
    Measure("StaticAsset", "ProcessData:StaticAsset", [&] { InstantiateCatalogue(); });
    Measure("GIS", "ProcessData:GIS", [&] {
        result->GISInstances = InstantiateTerrain(bundles, dataProvider.Options().danjiId, result->StaticAssets);
    });

    // Only a view of each building's placements is stored, so `transforms` must keep its storage
    // while the map is in use.
    for (const auto& [id, units] : result->Danji.DongHoDataSet)
        result->HoTransformByDong[id] = units.transforms;
    co_return true;
}

void DanjiFetcher::InstantiateCatalogue() {
    const TemplateObjects objects = bundles.GetCachedStaticAssets();
    // A missing catalogue does not stop the load: it is reported as information, and
    // `StaticAssets` stays empty.
    if (objects.empty()) {
        Service<ErrorReporter>().CaptureMessage(ReportLevel::Info, "not found danji static asset bundle");
        return;
    }

    // The active scene may be the loading scene, which goes long before the complex does.
    result->StaticAssets = Instantiate(*objects.front());
    Service<Scenes>().KeepAcrossLoads(*result->StaticAssets);
}

void DanjiFetcher::Release() {
    if (result)
        result->Release();
    released = true;
}

// The step runs before this returns, so it may capture locals by reference. If it throws, no time
// is recorded.
void DanjiFetcher::Measure(const char* spanName, const char* key, const std::function<void()>& step) {
    auto span = StopWatch::Start(spanName);
    step();
    RecordTime(key, span.End());
}

// The key gets the fetcher's name in front: "FetchData" with 12.5 is stored as
// "DanjiFetcher:FetchData" with the value "12.5 ms".
void DanjiFetcher::RecordTime(const char* key, float milliseconds) {
    diagnostics.AddDiagnosticData(fmt::format("{}:{}", Name(), key), fmt::format("{} ms", milliseconds));
}

}  // namespace plinth::inline data
