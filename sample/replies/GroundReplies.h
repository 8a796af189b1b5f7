/*
 * Declares the replies about a complex's surroundings and about the grounds of a complex or
 * neighbour.
 */
#pragma once

#include "engine/assets/JsonFwd.h"
#include "sample/model/Complex.h"

namespace plinth::sample {

Json SurroundingsReply(const Complex& complex, int ring);
Json DecalReply(const Grounds& grounds);
Json FacilitiesReply(const Grounds& grounds);
Json AnnexesReply(const Grounds& grounds);

}  // namespace plinth::sample
