/*
 * Asks the service for the complex's partner agents, records in `details` whether the list has
 * entries, and returns the first.
 */
#include "danji/screens/PartnerAgents.h"

#include "danji/core/LoadedDanji.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/web/DanjiPages.h"
#include "data/rest/NetworkManager.h"

namespace plinth::danji {

Task<std::optional<PartnersAgent>> FetchPartnersAgent(const DanjiServices* services, ListingDetails* details) {
    const DanjiPartnersAgentsInfo info =
        co_await services->network.DanjiAPI.GetDanjiPartnersAgentsInfo(services->danji.DanjiId(), AgentSeed());
    const std::vector<PartnersAgent>& agents = info.partners_agents;
    // An empty list sets the flag to false and gives none, since `front` needs at least one entry.
    details->SetInquirableDanji(!agents.empty());
    co_return agents.empty() ? std::nullopt : std::optional(agents.front());
}

}  // namespace plinth::danji
