/*
 * Builds the fixed surroundings of a level: walls, wall edges, floors, roofs and windows. Walls
 * are handled first, because their top gives the height at which `AddFloorsAndRoofs` levels the
 * roofs. Each floor piece also brings a collider, a light and a wall decal. The collider is on the
 * layer that `ModelBuild::Cast` searches, which is how later steps find the ground under
 * furniture.
 */
#include "danji/core/catalogue/StaticAssetStrings.h"
#include "danji/interior/LevelLights.h"
#include "danji/interior/WallDecals.h"
#include "danji/interior/v1/FloorPieces.h"
#include "danji/interior/v1/ModelSteps.h"
#include "engine/Engine.h"
#include "framework/lifecycle/PlinthQualitySetting.h"

namespace plinth::danji {

namespace {

constexpr std::array<std::string_view, 2> WindowNames = {"window_frame", "window_new_frame"};
// Must remain the bathroom's entry in the list of floor names, since it selects the bathroom's
// roof material.
constexpr std::string_view BathFloorName = StaticAssetStrings::FloorNamesV1[1];

constexpr float WallTextureShiftPerLevel = 0.128f;
constexpr float WallSnapTolerance = 0.1f, WallSnapGap = 1;
constexpr float EdgeShadowLift = 8;

/// Opens doorways and windows over the whole height; their frames bring their own lintels.
void SnapToFloorAndRoof(Mesh& wall) {
    // Both ends are taken before a vertex moves, and so hold for the whole loop.
    const float low = wall.LocalBounds().min.y, high = wall.LocalBounds().max.y;
    std::vector<Vec3> positions = wall.Positions();
    for (Vec3& position : positions) {
        const float toLow = position.y - low, toHigh = high - position.y;
        // In a wall from 0 to 300, a vertex at 210 goes to 299 and one at 90 goes to 0. One
        // exactly halfway, at 150, stays, as do those within the tolerance of either end.
        if (std::min(toLow, toHigh) >= WallSnapTolerance && toLow != toHigh)
            position.y = toLow < toHigh ? low : high - WallSnapGap;
    }
    wall.SetPositions(std::move(positions));
}

void AddFloor(const ModelBuild& build, const ModelPart& part, const MeshPtr& piece) {
    MeshRenderer& floor = build.level.AddMesh(ObjectGroup::Floor, part.Name(), piece, part.material, ShadowMode::Off);
    // Read once, when the floor is made; nothing here follows a later change of the setting.
    floor.reflective = Service<PlinthQualitySetting>().SSRR;
    build.level.AddCollider(part.Name(), piece, DanjiLayer::HoModel);
    GenerateLight(build.level, build.recipe.common, part.Name(), InteriorLight::Room, piece->LocalBounds().Center(),
                  build.Base() + RoomLightHeight);
    GenerateWallDecal(build.level, build.recipe.common, part.Name(), *piece);
}

void AddFloorsAndRoofs(const ModelBuild& build, const ModelPart& part, float roofHeight) {
    const InteriorV1Assets& assets = build.recipe.assets;
    const MaterialPtr& roof = part.Name() == BathFloorName ? assets.HoTourRoofBathMaterial : assets.HoTourRoofMaterial;

    const std::vector<MeshPtr> pieces = CutFloorPieces(*part.mesh, roofHeight);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // `CutFloorPieces` returns floors at even places and ceilings at odd ones. The test here
        // has to match the one there, or floors would get roof materials and ceilings colliders.
        if (i % 2 == 0)
            AddFloor(build, part, pieces[i]);
        else
            build.level.AddMesh(ObjectGroup::Roof, part.Name(), pieces[i], roof, ShadowMode::On);
    }
}

}  // namespace

void AddShell(const ModelBuild& build) {
    float roofHeight = 0;
    for (const ModelPart& part : build.model.Named(ModelWallName)) {
        SnapToFloorAndRoof(*part.mesh);
        Material& paper = build.level.AddWall(part.Name(), part.mesh, part.material).OwnMaterial();
        // Shifts the wallpaper a little further on each level: level 3 is offset by 0.384.
        paper.SetTextureOffset(property::BaseMap, {0, float(build.recipe.floor) * WallTextureShiftPerLevel});
        // Snapping leaves the highest vertices alone, so this is still the wall's full height.
        // With several wall parts the last one counts; with none the roofs lie at 0.
        roofHeight = part.mesh->LocalBounds().max.y;
    }

    for (const ModelPart& part : build.model.Named("wall_edge"))
        build.level.AddTopEdge(part.Name(), part.mesh, part.material, EdgeShadowLift);
    for (const ModelPart& part : build.model.Named(StaticAssetStrings::FloorNamesV1))
        AddFloorsAndRoofs(build, part, roofHeight);
    for (const ModelPart& part : build.model.Named(WindowNames))
        build.level.AddMesh(ObjectGroup::Window, part.Name(), part.mesh, part.material, ShadowMode::On);
}

}  // namespace plinth::danji
