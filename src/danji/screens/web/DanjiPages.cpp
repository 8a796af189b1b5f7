/*
 * Builds the addresses of the web pages about a unit, listing or agent, and opens them either in a
 * sheet of this app or, when useWebview is off, by a message that asks the React host for its own
 * screen. Selection, complex and launch options are read from the services at each call, so an
 * address reflects the moment it was built. The agent seed lives in the preferences, outside the
 * class, and goes both into page addresses and to the host.
 */
#include "danji/screens/web/DanjiPages.h"

#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "danji/screens/web/HoDetailWebView.h"
#include "danji/screens/web/HoShortsWebView.h"
#include "data/records/Danji.h"
#include "data/records/ItemData.h"
#include "data/rest/QueryHelper.h"
#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/system/Preferences.h"
#include "framework/diagnostics/Logger.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/messaging/NativeAPI.h"
#include "framework/util/Guid.h"
#include "framework/util/PathSegment.h"
#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::danji {

namespace {

using SheetParam = HoShortsWebView::HoShortsWebViewParam;
using SheetType = HoShortsWebView::WebViewType;

constexpr const char* AgentSeedKey = "itemAgentSeed";

void OpenHostScreen(const char* screenName, const Json& param) {
    NativeAPI::SendMessageToReact("openModal", {{"screenName", screenName}, {"param", param}});
}

}  // namespace

// The seed is made on the first call and then read back, so repeated calls return one value until
// RenewAgentSeed replaces it.
std::string AgentSeed() {
    if (!Service<Preferences>().HasKey(AgentSeedKey))
        RenewAgentSeed();
    return Service<Preferences>().GetString(AgentSeedKey);
}

// Addresses built earlier keep the old seed.
void RenewAgentSeed() {
    Service<Preferences>().SetString(AgentSeedKey, NewGuid());
}

// Only the path follows hoId; itemId, tranType and danjiRoomTypeId come from the current selection
// and are left out when nothing is selected.
std::string DanjiPages::GetWebHoInfoUrl(int hoId) const {
    const IDanjiSelection& selection = services.selection;
    const WebViewExtraData& extra = services.dataProvider.Options().webViewExtraData;

    QueryHelper::Query query;
    if (UiHelper::State().Pyeong)
        query.emplace_back("isShownPyeong", "1");
    if (const ItemData* item = selection.SelectedItem()) {
        query.emplace_back("itemId", std::to_string(item->id));
        query.emplace_back("tranType", item->tranType);
    }
    if (selection.SelectedHo())
        query.emplace_back("danjiRoomTypeId", std::to_string(selection.SelectedHo()->Data().meta.룸타입id));
    query.insert(query.end(), {{"areaDanjiId", services.danji.DanjiId()},
                               {"theme", extra.theme},
                               {"seedMaker", AgentSeed()},
                               {"_sp", extra._sp}});
    if (!extra.appVersion.empty())
        query.emplace_back("appVersion", extra.appVersion);
    query.emplace_back("platform", "android");
    return QueryHelper::EscapeURL(fmt::format("{}/realty/apt/ho/{}", SpHost(), hoId), query);
}

std::string DanjiPages::GetSelectedHoWebHoInfoUrl() const {
    return GetWebHoInfoUrl(services.selection.SelectedHo()->Data().meta.ho_id);
}

std::string DanjiPages::GetPhoneVerfyWebViewUrl(std::string_view hauth, bool isUpdate) const {
    QueryHelper::Query query{{"hauth", std::string(hauth)}};
    // Without isUpdate the type parameter is absent, not set to another value.
    if (isUpdate)
        query.emplace_back("type", "update");
    return QueryHelper::EscapeURL(SpHost() + "/realty/apt/phoneVerification", query);
}

void DanjiPages::PreLoadListingPage() const {
    const auto& buildings = services.danji.Complex().DongHoDataSet;
    // The emptiness check must come before begin() is dereferenced below. Only the first building
    // counts: if it has no units, nothing is preloaded, even when a later building has some.
    if (!services.dataProvider.Options().useWebview || buildings.empty())
        return;
    if (const std::vector<DanjiHoExtraData>& units = buildings.begin()->second.hos; !units.empty())
        services.ui.PreLoad<HoDetailWebView>(
            HoDetailWebView::HoDetailWebViewParam{.Url = GetWebHoInfoUrl(units[0].id)});
}

void DanjiPages::OpenHoShorts() const {
    const Ref<DanjiHoRenderer>& ho = services.selection.SelectedHo();
    const ItemData* item = services.selection.SelectedItem();
    if (!ho || !item) {
        logger.WriteWarning("Failed open shorts, {} is null", ho ? "SelectedItem" : "SelectedHo");
        return;
    }

    if (services.dataProvider.Options().useWebview) {
        // One listing of the unit with VR is enough, even if the selected one has none; withVr
        // then chooses both the path and the placeholder.
        const bool withVr = std::ranges::any_of(ho->ItemDatas(), &ItemData::hasVr);
        services.ui.Open<HoShortsWebView>(
            SheetParam{GetHomeTourUrl(withVr), withVr ? SheetType::Shorts : SheetType::None});
        return;
    }

    // Here hasVr is that of the selected listing alone, unlike withVr above.
    OpenHostScreen("HomeAptItemsHomeTourForPlinth", {{"itemId", item->id},
                                                     {"danjiId", services.danji.DanjiId()},
                                                     {"hasVr", item->hasVr},
                                                     {"hoId", ho->Data().meta.ho_id},
                                                     {"roomTypeId", item->danjiRoomTypeId},
                                                     {"seedMaker", Service<Preferences>().GetString(AgentSeedKey)},
                                                     {"singleItem", true}});
}

void DanjiPages::OpenAgentProfileWebView(const std::string& agentId) const {
    if (!services.selection.SelectedHo()) {
        logger.WriteWarning("Failed open agent profile, SelectedHo is null");
        return;
    }

    if (services.dataProvider.Options().useWebview) {
        services.ui.Open<HoShortsWebView>(SheetParam{GetAgentProfileUrl(agentId), SheetType::Agent_Profile});
        return;
    }

    const std::string& danjiId = services.danji.DanjiId();
    const ItemData* item = services.selection.SelectedItem();
    // Without a listing the request is about the complex, so itemId and requestId both carry
    // danjiId. With listing 42, itemId is the number 42 and requestId the string "42".
    OpenHostScreen("HomeAptDanjisPartnersProfileScreenForPlinth",
                   {{"agentId", agentId},
                    {"danjiId", danjiId},
                    {"itemId", item ? Json(item->id) : Json(danjiId)},
                    {"messagingJob", item ? "제휴매물문의" : "제휴단지문의"},
                    {"requestId", item ? std::to_string(item->id) : danjiId}});
}

// The console's override comes first, then the launch option, then the stage's host. An empty
// override counts as none, so SetSpHost("") goes back to the launch options.
std::string DanjiPages::SpHost() const {
    if (!spHostOverride.empty())
        return spHostOverride;
    const LaunchOptions& options = services.dataProvider.Options();
    return options.webViewSpHost.empty() ? options.stage.SpHost : options.webViewSpHost;
}

// Needs a selected listing, which OpenHoShorts has checked. For listing 42 the path ends in
// homeTour/42 with VR and in homeTour/withoutVr/42 without.
std::string DanjiPages::GetHomeTourUrl(bool withVr) const {
    const int itemId = services.selection.SelectedItem()->id;
    return QueryHelper::EscapeURL(
        fmt::format("{}/realty/apt/homeTour/{}{}", SpHost(), withVr ? "" : "withoutVr/", itemId),
        {{"danjiId", services.danji.DanjiId()},
         {"singleItem", "True"},
         {"seedMaker", AgentSeed()},
         {"_sp", services.dataProvider.Options().webViewExtraData._sp}});
}

std::string DanjiPages::GetAgentProfileUrl(const std::string& agentId) const {
    QueryHelper::Query query{
        {"danjiId", services.danji.DanjiId()}, {"canUseDirectConsulting", "true"}, {"theme", "hestara"}};
    // A listing that is not tradable is left out, and the page then gets no requestId.
    if (const ItemData* item = services.selection.SelectedItem(); item && item->IsTradable())
        query.emplace_back("requestId", std::to_string(item->id));
    query.emplace_back("_sp", services.dataProvider.Options().webViewExtraData._sp);
    // The ID becomes part of the path, where a raw slash or question mark would change the
    // address.
    return QueryHelper::EscapeURL(SpHost() + "/realty/apt/agent/profile/" + EncodePathSegment(agentId), query);
}

}  // namespace plinth::danji
