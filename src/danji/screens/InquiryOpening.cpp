/*
 * Gathers what the inquiry card needs in a chain of requests and opens the card at the end. A
 * tradable selected listing gives its detail, the detail gives an agent, and the agent's id gives
 * the partner agent. If any link is absent, the complex's first partner agent is fetched instead.
 */
#include "danji/screens/InquiryOpening.h"

#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/PartnerAgents.h"
#include "danji/screens/inquiry/InquireUI.h"
#include "data/rest/NetworkManager.h"
#include "framework/diagnostics/Logger.h"

namespace plinth::danji {

void InquiryOpening::Start() {
    // Stopping the earlier attempt first keeps two from running at once and opening the card
    // twice.
    Cancel();
    task.Run(TryOpen());
}

Task<> InquiryOpening::TryOpen() {
    // An exception from any request ends up here as a warning, before `Open` is reached.
    try {
        co_await OpenInquireUI();
    } catch (const std::exception& error) {
        Logger("DanjiUI").WriteWarning("No agent card: {}", error.what());
    }
}

Task<> InquiryOpening::OpenInquireUI() {
    InquireUI::InquireUIParam param;
    const IDanjiSelection& selection = services.selection;
    if (const ItemData* listing = selection.SelectedItem(); listing && listing->IsTradable()) {
        const std::string hoId = std::to_string(selection.SelectedHo()->Data().meta.ho_id);
        param.Item = *listing;
        param.ItemDetailData = co_await details.GetSelectedItemDetail(true, listing);
        // The scene keeps this record; the card shows nothing of it.
        co_await details.GetSelectedDanjiHoInfoData(false, hoId, listing->tranType);
    }
    if (const ItemAgent* agent = param.ItemDetailData ? param.ItemDetailData->GetDisplaytAgent() : nullptr) {
        const auto reply = co_await services.network.DanjiAPI.GetPartnerAgent(std::to_string(agent->agentId));
        if (reply.success)
            param.PartnerAgent = reply.data;
    }
    // This also runs when the service declines the agent. If it finds none either, the card still
    // opens, without an agent.
    if (!param.PartnerAgent)
        param.PartnersAgent = co_await FetchPartnersAgent(&services, &details);
    services.ui.Open<InquireUI>(std::move(param));
}

}  // namespace plinth::danji
