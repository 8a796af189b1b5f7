#pragma once

#include "danji/core/catalogue/InteriorAssets.h"
#include "danji/interior/LevelParts.h"

namespace plinth::danji {

/// Lays a sill under a door, of the door's size.
SceneObject& GenerateDoorFloor(LevelParts& parts, const InteriorAssets& assets, const SceneObject& door);

/// The name of the level's floor under a point, seen through the walls; empty when there is none.
std::string FloorUnder(const LevelParts& parts, Vec3 point);

/// Gives a sill the material of the floor on one side of `above`, or else on the other, and lowers it by `flushDepth`
/// where that floor is wooden.
void AdjustDoorFloor(const LevelParts& parts, const InteriorAssets& assets, SceneObject& doorFloor, Vec3 above,
                     Vec3 across, float flushDepth);

}  // namespace plinth::danji
