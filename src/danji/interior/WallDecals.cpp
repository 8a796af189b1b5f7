/*
 * Lays tiles on the walls around one floor. Each boundary edge of the floor mesh gives a flat box
 * standing on that edge, the level's wall mesh is clipped to the box as a decal, and the pieces
 * are merged into one object. The wall must therefore have been added to the level first.
 */
#include "danji/interior/WallDecals.h"

#include "danji/core/catalogue/StaticAssetStrings.h"
#include "engine/geometry/EdgeHelpers.h"
#include "engine/geometry/MeshExtensions.h"
#include "engine/render/DecalBuilder.h"

#include <unordered_set>

namespace plinth::danji {

namespace {

// In model units. An entrance floor often stops short of its walls, so its tiles reach farther.
constexpr float Thickness = 10, GateThickness = 50;
constexpr float SurfaceOffset = 0.2f, Drop = 0.5f;
constexpr float MaxAngle = 45;

/// The tiles of the wall that stands on the floor's edge from `a` to `b`.
std::optional<CombineInstance> ProjectAlong(const Mesh& wall, Vec3 a, Vec3 b, float thickness, float tilesUp) {
    const float top = wall.LocalBounds().max.y;
    // The box is a little smaller than the wall over the edge: an edge of 300.6 under a wall of
    // 240 gives 299 by 238. Edges shorter than 2 come out at zero or less and are skipped.
    const Vec3 size{std::floor(Distance(a, b)) - 1, thickness, std::abs(top - a.y) - 2};
    if (size.x <= 0 || size.z <= 0)
        return {};

    // The average of the four corners of the upright rectangle over the edge is its middle.
    const Vec3 center = (a + b + WithY(a, top) + WithY(b, top)) / 4.f;
    // The cross product is the wall's horizontal normal. The quarter turn then lays the box's y
    // axis, its thickness, along that normal and its z axis along the height.
    const Quat rotation = LookRotation(Cross(WithY(a, top) - a, b - a)) * Euler(90, 0, 0);
    DecalBuilder builder(TRS(center, rotation, size), MaxAngle, SurfaceOffset);
    builder.Add(wall, Mat4(1));
    const auto mesh = std::make_shared<Mesh>(builder.Finish());
    if (mesh->VertexCount() == 0)
        return {};

    std::vector<Vec2> uvs = mesh->Uvs();
    // Keeps tiles in proportion: a box of 400 by 200 with 2 tiles up gets 4 along.
    for (Vec2& uv : uvs)
        uv *= Vec2(size.x / size.z, 1) * tilesUp;
    mesh->SetUvs(std::move(uvs));
    // The decal's vertices are in the box's own space, so the same rotation and size bring them
    // back, just slightly lower.
    return CombineInstance{mesh, TRS(center + axis::Down * Drop, rotation, size)};
}

}  // namespace

Ref<SceneObject> GenerateWallDecal(LevelParts& parts, const InteriorAssets& assets, std::string_view floorName,
                                   const Mesh& floor) {
    using namespace StaticAssetStrings;
    const MaterialPtr material = assets.GetDecalMaterial(floorName);
    if (!material || !parts.Wall())
        return {};

    const float thickness = floorName == GateFloorName || floorName == FloorNamesV1[2] ? GateThickness : Thickness;
    std::vector<CombineInstance> pieces;
    std::unordered_set<Vec3, Vec3Hash> middles;
    for (const EdgeHelpers::Edge& edge : EdgeHelpers::FindBoundary(EdgeHelpers::GetEdges(floor.Triangles()))) {
        const Vec3 a = floor.Positions()[edge.v1], b = floor.Positions()[edge.v2];
        // The sum without its height identifies the middle of an edge in plan. Edges right above
        // each other, as on a floor with thickness, share it, so only the first is tiled.
        if (!middles.insert(WithY(a + b, 0)).second)
            continue;
        if (auto piece = ProjectAlong(*parts.Wall()->mesh, a, b, thickness, material->GetTextureScale().y))
            pieces.push_back(std::move(*piece));
    }

    if (pieces.empty())
        return {};
    return parts.AddMesh(ObjectGroup::Decal, "DecalWall", MeshExtensions::Combine(pieces), material, ShadowMode::Off)
        .Object();
}

}  // namespace plinth::danji
