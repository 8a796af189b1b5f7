#pragma once

#include "engine/physics/Physics.h"

// Sets things of a facility onto whatever lies highest at their place. Where there is nothing, the height is 0.

namespace plinth::danji {

/// The land, a deck, a surrounding building or a playground's floor.
RaycastHit RaycastToSurface(Vec3 position);

/// What becomes of a point that lands on another kind of surface than most do, or on none.
enum class Anomalies { Keep, TakeNeighbour };

/// Gives each point the height of the land, deck or surrounding building there.
void CalculateRaycastedCoordinate(std::span<Vec3> points, Anomalies anomalies);

}  // namespace plinth::danji
