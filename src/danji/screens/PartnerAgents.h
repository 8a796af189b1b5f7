#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/PartnerAgents.h"
#include "engine/async/Task.h"

#include <optional>

namespace plinth::danji {

/// Fetches the first of the complex's partner agents, and notes in `ListingDetails` whether there is one.
Task<std::optional<PartnersAgent>> FetchPartnersAgent(const DanjiServices* services);

}  // namespace plinth::danji
