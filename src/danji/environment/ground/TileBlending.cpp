#include "danji/environment/ground/TileBlending.h"

#include "engine/scene/SceneObject.h"

namespace plinth::danji {
namespace {

constexpr std::string_view InsideKeyword = "_INSIDE";
// How far a tile reaches under the one inside it, as a share of its own width.
constexpr float InsidePadding = 0.003f;

/// Sets the shift and the size of another tile, in widths of this one.
void Relate(Material& material, const std::string& prefix, const Bounds& own, Vec3 shift, Vec3 size) {
    const auto round4 = [](float value) { return float(std::nearbyint(double(value) * 10000) / 10000); };
    const Vec2 offset = XZ(shift) / XZ(own.Size()), rate = XZ(size) / XZ(own.Size());

    material.SetFloat(prefix + "UVOffsetX", round4(offset.x));
    material.SetFloat(prefix + "UVOffsetY", round4(offset.y));
    material.SetFloat(prefix + "UVRateX", rate.x);
    material.SetFloat(prefix + "UVRateY", rate.y);
}

}  // namespace

GISType GISTypeOf(const SceneObject& tile) {
    const auto named = [&](std::string_view part) { return tile.Name().find(part) != std::string::npos; };
    return named("_Near") ? GISType::Near : named("_Far") ? GISType::Far : GISType::Normal;
}

void SetInside(Material& material, const Bounds& own, const Bounds& inside) {
    material.SetKeyword(InsideKeyword, true);
    material.SetFloat("_InsideUVPadding", InsidePadding);
    Relate(material, "_Inside", own, own.Center() - inside.Center(), inside.Size());
}

void SetOutside(Material& material, const Bounds& own, const TileFacts& outside) {
    material.SetKeyword(OutsideKeyword, true);
    material.SetTexture("_OutsideMap", outside.picture);
    Relate(material, "_Outside", own, outside.bounds.Center() - own.Center(), outside.bounds.Size());
}

}  // namespace plinth::danji
