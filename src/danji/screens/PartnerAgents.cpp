#include "danji/screens/PartnerAgents.h"

#include "danji/scene/DanjiManager.h"
#include "danji/scene/DanjiPages.h"
#include "danji/scene/ListingDetails.h"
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
