#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/PartnerAgents.h"
#include "engine/async/Task.h"

#include <optional>

namespace plinth::danji {

class ListingDetails;

/// Fetches the first of the complex's partner agents, and notes in `details` whether there is one.
Task<std::optional<PartnersAgent>> FetchPartnersAgent(const DanjiServices* services, ListingDetails* details);

}  // namespace plinth::danji
