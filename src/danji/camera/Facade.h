#pragma once

#include "engine/physics/Physics.h"

namespace plinth::danji {

/// Against the invisible hull around the selected building.
RaycastHit RaycastHull(const Ray& ray);

/// The point of the hull that faces a camera at `offset` from the building's middle, at `height`. Above or below the
/// building, it is where the hull would be if it went on.
RaycastHit FindFacade(const Bounds& building, Vec3 offset, float height);

/// The larger side of a building, seen from above.
float LargerSide(const Bounds& building);

}  // namespace plinth::danji
