#pragma once

#include "danji/core/catalogue/InteriorAssets.h"
#include "danji/interior/LevelParts.h"

namespace plinth::danji {

enum class InteriorLight { Window, LivingRoom, Room, Table };

// In model units above the floor.
constexpr float WindowLightHeight = 120, RoomLightHeight = 192, TableLightHeight = 240;

/// Puts a light over `place`, at `height` in the model, if the device can afford lights.
void GenerateLight(LevelParts& parts, const InteriorAssets& assets, std::string_view name, InteriorLight type,
                   Vec3 place, float height);

/// Puts a light halfway between a sofa and the wall that it faces, or some way ahead when it faces none.
void GenerateLivingRoomLight(LevelParts& parts, const InteriorAssets& assets, const SceneObject& sofa,
                             std::string_view name, float height);

}  // namespace plinth::danji
