/*
 * Copies light templates into the light group of a level that is being built. The living-room
 * function only works out a spot, by a ray from the sofa, and leaves the rest to the general one,
 * so the checks for a template and for the quality setting hold for both.
 */
#include "danji/interior/LevelLights.h"

#include "engine/Engine.h"
#include "framework/lifecycle/PlinthQualitySetting.h"

#include <fmt/format.h>

namespace plinth::danji {

void GenerateLight(LevelParts& parts, const InteriorAssets& assets, std::string_view name, InteriorLight type,
                   Vec3 place, float height) {
    // The type is used as an index, so this order must stay that of `InteriorLight`.
    const std::array templates{assets.Light_Window.Get(), assets.Light_LivingRoom.Get(), assets.Light_Room.Get(),
                               assets.Light_Table.Get()};
    SceneObject* source = templates.at(std::size_t(type));
    if (!source || !Service<PlinthQualitySetting>().UPGENLight)
        return;

    SceneObject& light = parts.AddCopy(ObjectGroup::Light, *source, ShadowMode::Off);
    light.SetName(fmt::format("{} [{}]", source->Name(), name));
    light.SetPosition(WithY(place, height));
}

void GenerateLivingRoomLight(LevelParts& parts, const InteriorAssets& assets, const SceneObject& sofa,
                             std::string_view name, float height) {
    constexpr float DistanceWithoutWall = 250;
    const Ray ahead{sofa.Position() + axis::Up * RoomLightHeight, sofa.Forward()};
    const RaycastHit wall = parts.Raycast(ahead, LayerMask::Of(DanjiLayer::HoProjection, DanjiLayer::HoModel));
    // A wall 300 ahead puts the light 150 ahead. The height of this point does not matter, because
    // `GenerateLight` replaces it.
    const Vec3 place = ahead.origin + sofa.Forward() * (wall ? wall.distance / 2 : DistanceWithoutWall);
    GenerateLight(parts, assets, name, InteriorLight::LivingRoom, place, height);
}

}  // namespace plinth::danji
