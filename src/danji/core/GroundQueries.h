#pragma once

#include "engine/physics/Physics.h"

namespace plinth::danji {

/// Straight down onto `position`, from far above anything in the scene.
Ray RayFromAbove(Vec3 position);
/// The land above or below `position`.
RaycastHit RaycastToGround(Vec3 position);

/// A component whose children's colliders can carry buildings of a higher order.
class IStackedBuilding {
public:
    virtual int ZOrder() const = 0;

protected:
    ~IStackedBuilding() = default;
};

/// Where something of some order would stand.
struct LandHit : RaycastHit {
    bool onBuilding = false;
};

/// The top of the building over `position` if its order is lower than `zOrder`, otherwise the land.
LandHit RaycastToLand(Vec3 position, int zOrder);

}  // namespace plinth::danji
