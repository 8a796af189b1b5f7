#pragma once

#include "sample/model/Complex.h"

namespace plinth::sample {

/// How far a town reaches, in blocks between avenues.
struct TownSize {
    int innerBlocks = 1;
    int blocksPerRing = 1;
    /// The width of a house's lot, in metres.
    float frontage = 19;
};

/// Streets, houses, shops, parks, a river and two neighbouring complexes around the complex's site.
Town PlanTown(const Complex& complex, TownSize size);

}  // namespace plinth::sample
