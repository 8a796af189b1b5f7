#include "danji/interior/LevelLights.h"

#include "engine/Engine.h"
#include "framework/lifecycle/PlinthQualitySetting.h"

#include <fmt/format.h>

namespace plinth::danji {

void GenerateLight(LevelParts& parts, const InteriorAssets& assets, std::string_view name, InteriorLight type,
                   Vec3 place, float height) {
    const std::array templates{assets.Light_Window.Get(), assets.Light_LivingRoom.Get(), assets.Light_Room.Get(),
                               assets.Light_Table.Get()};
    SceneObject* source = templates.at(std::size_t(type));
    if (!source || !Service<PlinthQualitySetting>().UPGENLight)
        return;

    SceneObject& light = parts.AddCopy(ObjectGroup::Light, *source, ShadowMode::Off);
    light.SetName(fmt::format("{} [{}]", source->Name(), name));
    light.SetPosition(WithY(place, height));
}

bool GenerateLivingRoomLight(LevelParts& parts, const InteriorAssets& assets, const SceneObject& sofa,
                             std::string_view name) {
    const Ray ahead{sofa.Position() + axis::Up * RoomLightHeight, sofa.Forward()};
    const RaycastHit hit = parts.Raycast(ahead, LayerMask::Of(DanjiLayer::HoProjection, DanjiLayer::HoModel));
    if (hit)
        GenerateLight(parts, assets, name, InteriorLight::LivingRoom, (ahead.origin + hit.point) / 2.f,
                      RoomLightHeight);
    return bool(hit);
}

}  // namespace plinth::danji
