#pragma once

#include <cstdint>

namespace plinth::content {

/// The values of a complex's ground mask: one linear 8-bit channel, north at the top, east to the right.
///
/// Filtering blends neighbouring pixels, so the kinds are stacked in the order in which they meet on the ground, and
/// every area is drawn inside a rim of each kind below it: a road lies in a kerb, the kerb in paving, paving in grass.
/// A kind therefore covers the ground where the value is within `GroundMaskStep / 2` of its own, and its smooth outline
/// is where the value crosses that limit. The three special floors, which lie above the road, have thin rims too.
enum class GroundMask : std::uint8_t {
    None = 0,
    Grass = 36,
    WalkRoad = 72,
    RoadEdge = 108,
    CarRoad = 144,
    Recycle = 180,
    Gym = 216,
    Playground = 252,
};

constexpr int GroundMaskStep = 36;

}  // namespace plinth::content
