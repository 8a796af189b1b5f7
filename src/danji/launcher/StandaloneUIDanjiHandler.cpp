/*
 * Looks up the typed complex id on the chosen stage and turns the tab's fields into launch
 * options. A change of id, kind of listing or stage clears the last answer and starts a new
 * lookup, which sets plinthExists and the name on show. Try refuses until that answer is yes; when
 * it accepts, it also adds the start to the history, from which a later choice fills the fields
 * again.
 */
#include "danji/launcher/StandaloneUIDanjiHandler.h"

#include "data/rest/DanjiAPI.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/TextField.h"
#include "engine/system/Log.h"
#include "framework/util/Text.h"

namespace plinth::danji {

namespace {

/// A kind of listing.
struct ItemInfo {
    const char* title;
    const char* type;
};

// The order is that of the dropdown, whose index is used here directly: index 3 gives "Rental".
// Two kinds share the type "Trade", so only the title tells them apart, and the history's label
// uses the title.
constexpr ItemInfo ItemList[] = {{"기본", ""}, {"매매", "Trade"}, {"전세", "Trade"}, {"월세", "Rental"}};

constexpr std::string_view Unsupported = "<color=red>미지원</color>";

}  // namespace

void StandaloneUIDanjiHandler::Describe(Fields& fields) {
    fields("danjiIdInput", danjiIdInput);
    fields("dongInput", dongInput);
    fields("hoInput", hoInput);
    fields("danjiNameText", danjiNameText);
    fields("danjiSupportMessage", danjiSupportMessage);
    fields("history", history);
    fields("item", item);
}

void StandaloneUIDanjiHandler::OnCreate() {
    danjiIdInput->valueChanged.Add(this, [this](const std::string&) { RestartCheck(); });

    historyData = DanjiHistory::Load();
    // The placeholder comes first, so the history's items start at index 1. The dropdown is filled
    // only here; later starts are appended to historyData, which keeps these indexes right.
    std::vector<std::string> entries{"선택"};
    for (const DanjiHistory::Item& entry : historyData.Items())
        entries.push_back(fmt::format("{} ({})", entry.Name, entry.Id));
    history->SetOptions(std::move(entries));
    history->valueChanged.Add(this, &StandaloneUIDanjiHandler::OnHistoryValueChanged);

    std::vector<std::string> titles;
    for (const ItemInfo& kind : ItemList)
        titles.emplace_back(kind.title);
    item->SetOptions(std::move(titles));
    item->valueChanged.Add(this, [this](int) { RestartCheck(); });
}

void StandaloneUIDanjiHandler::OnHistoryValueChanged(int index) {
    if (index == 0)
        return;

    // Index 1 stands for item 0, the oldest start, because of the placeholder.
    const DanjiHistory::Item& entry = historyData.Items().at(index - 1);
    danjiIdInput->SetText(entry.Id);
    dongInput->SetText(entry.DongName);
    hoInput->SetText(entry.HoName);
}

void StandaloneUIDanjiHandler::OnStageChanged(const PlinthStage& stage) {
    // The exchange stores the new stage and yields the old one, so a tab that is merely turned on
    // again with the same stage keeps its answer.
    if (std::exchange(currentStage, stage) != stage)
        RestartCheck();
}

void StandaloneUIDanjiHandler::RestartCheck() {
    // The earlier lookup is let go and its answer cleared before a new one starts, so that Try
    // cannot accept the new id on the strength of the old one. An empty id starts no lookup and
    // leaves both texts blank.
    check = {};
    plinthExists = false;
    ShowAnswer("", "");
    if (std::string danjiId = danjiIdInput->GetText(); !danjiId.empty())
        check = GetPlinthExists(std::move(danjiId));
}

// The id is taken by value, as the coroutine still needs it after the field may have changed.
Task<> StandaloneUIDanjiHandler::GetPlinthExists(std::string danjiId) {
    const DanjiAPI api(currentStage);
    try {
        plinthExists = co_await api.GetPlinthExists(danjiId);
        if (!plinthExists)
            ShowAnswer("", Unsupported);

        // This second request brings the name, also for a complex without 3D data, and the version
        // on show: 2 with ground plans, otherwise 1. If it fails, plinthExists keeps the first
        // answer.
        const BaseResponse<DanjiData> reply = co_await api.GetDanji(danjiId);
        if (reply.HasData())
            ShowAnswer(reply.data->danjiName, plinthExists ? fmt::format("<color=green>(v.{})지원</color>",
                                                                         reply.data->UsesGroundPlans() ? 2 : 1)
                                                           : std::string(Unsupported));
    } catch (const std::exception& error) {
        // Most ids are half typed, so that an unknown one is no error.
        Log::Warning("Complex {} could not be looked up: {}", danjiId, error.what());
    }
}

void StandaloneUIDanjiHandler::ShowAnswer(std::string_view name, std::string_view support) {
    // The name is kept for the history entry that a start will add. It is shown literally, whereas
    // the support text carries colour tags.
    danjiName = name;
    danjiNameText->SetLiteral(name);
    danjiSupportMessage->SetText(support);
}

std::optional<LaunchOptions> StandaloneUIDanjiHandler::Try(LaunchOptions base) {
    // An id that is no number, such as "abc", is refused whatever the lookup said.
    if (!plinthExists || !ParseNumber<int>(danjiIdInput->GetText()))
        return std::nullopt;

    UpdateDanjiHistory();
    base.mode = PlinthMode::Danji;
    base.stage = currentStage;
    base.danjiId = danjiIdInput->GetText();
    base.dongId = dongInput->GetText();
    base.hoId = hoInput->GetText();
    base.itemId = ItemList[item->Value()].type;
    base.webViewSpHost = currentStage.SpHost;
    return base;
}

void StandaloneUIDanjiHandler::UpdateDanjiHistory() {
    const ItemInfo& kind = ItemList[item->Value()];
    DanjiHistory::Item entry{danjiName, danjiIdInput->GetText(), dongInput->GetText(), hoInput->GetText(), kind.type};
    // Only filled parts go into the label: the complex "A" with building "101", no unit and the
    // second kind gives "A 101 매매".
    for (const std::string& part : {entry.DongName, entry.HoName, std::string(kind.title)})
        if (!part.empty())
            entry.Name += " " + part;
    historyData.Add(std::move(entry));
}

}  // namespace plinth::danji
