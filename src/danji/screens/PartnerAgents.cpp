#include "danji/screens/PartnerAgents.h"

#include "danji/DanjiManager.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/web/DanjiPages.h"
#include "data/rest/NetworkManager.h"

namespace plinth::danji {

Task<std::optional<PartnersAgent>> FetchPartnersAgent(const DanjiServices* services) {
    const DanjiPartnersAgentsInfo info =
        co_await services->network.DanjiAPI.GetDanjiPartnersAgentsInfo(services->manager.DanjiId(), AgentSeed());
    const std::vector<PartnersAgent>& agents = info.partners_agents;
    services->manager.Details().SetInquirableDanji(!agents.empty());
    co_return agents.empty() ? std::nullopt : std::optional(agents.front());
}

}  // namespace plinth::danji
