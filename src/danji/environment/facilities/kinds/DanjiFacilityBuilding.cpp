/*
 * Makes a building out of triangle lists: walls, a flat top taken from their highest faces and, in
 * some cases, a separate roof. The walls are adjusted to their support first, because the height
 * of the top and the roof is read from the adjusted walls. GenerateMesh turns each list into a
 * mesh, and AddPart puts it into the scene with a collider.
 */
#include "danji/environment/facilities/kinds/DanjiFacilityBuilding.h"

#include "danji/buildings/geometry/TriangleList.h"
#include "danji/buildings/geometry/UVHelper.h"

namespace plinth::danji {
namespace {

/// Drops the bottom faces and stands the rest on what lies below. Without floors, it ends level with its support.
Polygon AdjustFloorCoordinates(const Polygon& coordinates, const DanjiFacilityMeta& meta) {
    const float base = Bounds::Of(coordinates).min.y;
    Polygon points = WithoutBottomFaces(coordinates);

    // One entry for each point at the base, in the order of `points`. The loop below takes them in
    // that same order with the same exact comparison, so the two must change together.
    std::vector<float> feet;
    for (Vec3 point : points) {
        if (point.y == base)
            feet.push_back(RaycastToLand(point, meta.zOrder).point.y);
    }
    const float support = feet.empty() ? 0 : std::ranges::max(feet);

    auto foot = feet.begin();
    for (Vec3& point : points)
        point.y = point.y == base ? *foot++ : support + (meta.floor >= 1 ? point.y : 0);
    return points;
}

// Shifts the roof as a whole, so that its lowest level lands on `top` and its shape is kept.
Polygon AdjustFloorRoofTopCoordinates(float top, const Polygon& coordinates) {
    const float base = Bounds::Of(coordinates).min.y;
    Polygon points = WithoutBottomFaces(coordinates);
    for (Vec3& point : points)
        point.y += top - base;
    return points;
}

/// The boundary, if there is one, is a second sub-mesh.
MeshPtr GenerateMesh(Polygon faces, const Polygon& boundary = {}) {
    const std::size_t count = faces.size();
    faces.insert(faces.end(), boundary.begin(), boundary.end());

    auto mesh = std::make_shared<Mesh>(Mesh::FromTriangleList(std::move(faces)));
    mesh->SetUvs(UVHelper::CreateUVForAroundBuilding(mesh->Normals()));
    if (!boundary.empty()) {
        // With 6 wall points and 3 boundary points, the first sub-mesh takes the indices 0 to 5
        // and the second 6 to 8.
        mesh->SetTriangles(SequentialIndices(count));
        mesh->AddSubMesh(SequentialIndices(boundary.size(), count));
    }
    return mesh;
}

}  // namespace

std::optional<Vec3> DanjiFacilityBuilding::TagPosition() const {
    // Empty until Build has made the walls, and for good when no faces are left to build from.
    return walls ? std::optional(walls->WorldBounds().Center()) : std::nullopt;
}

void DanjiFacilityBuilding::Build(const FacilityContext& context) {
    constexpr float DeckTopLift = 0.01f, TopLift = 0.1f;

    const FacilityAssets& assets = context.assets;
    const DanjiFacilityMeta meta = Meta();
    const Polygon body = AdjustFloorCoordinates(data.Coordinates, meta);
    if (body.empty())
        return;

    const bool hasRoof = !data.RoofTopCoordinates.empty();
    walls = AddPart("FacilityBuilding", GenerateMesh(body, AdjustFloorCoordinates(data.BoundaryCoordinates, meta)),
                    hasRoof ? assets.BuildingMaterial : assets.BuildingTopMaterial);
    walls->shadowMode = ShadowMode::On;

    const float height = Bounds::Of(body).max.y;
    top = AddPart("FacilityBuilding_Top", GenerateMesh(FacesAt(body, height)), assets.BuildingTopMaterial,
                  meta.allowRooftopDecal ? DeckTopLift : TopLift);

    // A deck that takes decals gets layers of its own and no roof part, even if the record has
    // roof coordinates.
    if (meta.allowRooftopDecal) {
        walls->Object().SetLayer(DanjiLayer::BasementBuilding);
        top->Object().SetLayer(DanjiLayer::BasementBuildingTop);
    } else if (hasRoof) {
        AddPart("FacilityBuilding_RoofTop",
                GenerateMesh(AdjustFloorRoofTopCoordinates(height, data.RoofTopCoordinates)),
                assets.BuildingRoofTopMaterial);
    }
}

MeshRenderer& DanjiFacilityBuilding::AddPart(std::string name, MeshPtr mesh, const MaterialPtr& material, float lift) {
    MeshRenderer& part = AddWorldMesh(std::move(name), DanjiLayer::FacilityBuilding, mesh, material, lift);
    // Each sub-mesh needs an entry, or the boundary would have no material.
    part.materials.assign(mesh->SubMeshes().size(), material);
    part.Object().AddComponent<MeshCollider>(mesh);
    return part;
}

}  // namespace plinth::danji
