#pragma once

#include "danji/core/catalogue/InteriorAssets.h"
#include "danji/interior/LevelParts.h"

namespace plinth::danji {

/// Tiles the walls around a balcony, bathroom or entrance floor of either version, as one object.
/// Empty for other floors, and where there is no wall to tile.
Ref<SceneObject> GenerateWallDecal(LevelParts& parts, const InteriorAssets& assets, std::string_view floorName,
                                   const Mesh& floor);

}  // namespace plinth::danji
