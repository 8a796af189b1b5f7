#pragma once

#include "engine/assets/JsonFwd.h"
#include "sample/model/Complex.h"

namespace plinth::sample {

/// A record for each level of a room type; an empty list when it has no plan.
Json GroundPlanReply(const Complex& complex, const RoomType& type);

}  // namespace plinth::sample
