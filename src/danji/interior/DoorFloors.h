#pragma once

#include "danji/interior/InteriorAssets.h"
#include "danji/interior/LevelParts.h"

namespace plinth::danji {

/// Lays a sill under a door, of the door's size.
SceneObject& GenerateDoorFloor(LevelParts& parts, const InteriorAssets& assets, const SceneObject& door);

/// Gives a sill the material of the floor beside it, and sinks it flush with wooden floors.
void AdjustDoorFloor(const LevelParts& parts, const InteriorAssets& assets, SceneObject& doorFloor);

}  // namespace plinth::danji
