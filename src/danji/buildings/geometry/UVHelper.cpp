/*
 * Maps the faces of buildings onto fixed regions of a texture, chosen by their normals. The
 * mappings for triangle lists share MapFaces, which walks the vertices face by face and asks for
 * the corners of each wall or level face. UpdateUV applies one of two such mappings to a copy of
 * the object's mesh; for units it also sets how each material repeats and how far its gloss map is
 * shifted.
 */
#include "danji/buildings/geometry/UVHelper.h"

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/VectorExt.h"

#include <algorithm>
#include <array>

namespace plinth::danji {
namespace {

using Wall = std::array<Vec2, 6>;
using Triangle = std::array<Vec2, 3>;

/// Within about 25 degrees.
constexpr float AlignedCosine = 0.9f;

bool LooksAlong(Vec3 normal, std::span<const Vec3> directions) {
    return std::ranges::any_of(directions,
                               [&](Vec3 direction) { return CosSimilarity(normal, direction) > AlignedCosine; });
}

std::vector<Vec2> MapFaces(std::span<const Vec3> normals, auto wallFor, auto nextLevelFace) {
    std::vector<Vec2> uv;
    uv.reserve(normals.size());
    const auto append = [&](const auto& face) { uv.insert(uv.end(), face.begin(), face.end()); };

    // The number of coordinates written so far is also the index of the next face's first vertex.
    // A wall of a single triangle would still take six and put all later faces out of step.
    while (uv.size() < normals.size()) {
        if (const Vec3 normal = normals[uv.size()]; UVHelper::IsLevel(normal))
            append(nextLevelFace());
        else
            append(wallFor(normal));
    }
    // Two walls in a list of 9 vertices produce 12 coordinates, and the last 3 are cut off.
    uv.resize(normals.size());
    return uv;
}

}  // namespace

bool UVHelper::IsLevel(Vec3 normal) {
    return Approximately(normal, axis::Up) || Approximately(normal, axis::Down);
}

// Must agree with the sizes that MapFaces appends, as AddPolygon in Walls.cpp steps through the
// facade by it.
std::size_t UVHelper::FaceSize(Vec3 normal) {
    return IsLevel(normal) ? std::tuple_size_v<Triangle> : std::tuple_size_v<Wall>;
}

bool UVHelper::IsLivingRoomWall(Vec3 normal, std::span<const Vec3> livingRoomDirs) {
    return LooksAlong(normal, livingRoomDirs) || LooksAlong(-normal, livingRoomDirs);
}

std::vector<Vec2> UVHelper::CreateUVForAroundBuilding(std::span<const Vec3> normals) {
    static const Wall wall{{{0.5, 0}, {0, 0}, {0, 0.5}, {0.5, 0.5}, {0.5, 0}, {0, 0.5}}};
    static const Triangle halves[] = {{{{1, 0}, {0.5, 0}, {0.5, 0.5}}}, {{{1, 0.5}, {1, 0}, {0.5, 0.5}}}};

    // Two level triangles in a row fill one square between them, so they alternate, starting
    // afresh with each call.
    std::size_t levelFaces = 0;
    return MapFaces(
        normals, [](Vec3) { return wall; }, [&] { return halves[levelFaces++ % 2]; });
}

std::vector<Vec2> UVHelper::CreateUVForDong(std::span<const Vec3> normals, std::span<const Vec3> livingRoomDirs) {
    constexpr float ColumnWidth = 0.25f;

    const auto wallFor = [&](Vec3 normal) {
        // Looking along a direction wins when a wall fits both ways. A wall that only looks
        // against one gets column 1, from 0.25 to 0.5.
        const int column = LooksAlong(normal, livingRoomDirs) ? 0 : LooksAlong(-normal, livingRoomDirs) ? 1 : 2;
        const float left = float(column) * ColumnWidth, right = left + ColumnWidth;
        return Wall{{{right, 0.5}, {left, 0.5}, {left, 1}, {left, 1}, {right, 1}, {right, 0.5}}};
    };
    return MapFaces(normals, wallFor, [] { return Triangle{}; });
}

std::vector<Vec2> UVHelper::CreateUVForHo(std::span<const Vec3> normals, float uv2YOffset, int floorCount,
                                          Material& material) {
    static const Wall wall{{{0.5, 0}, {0, 0}, {0, 0.5}, {0, 0.5}, {0.5, 0.5}, {0.5, 0}}};
    static const Triangle level{{{0.9, 0.9}, {0.9, 0.75}, {0.75, 0.9}}};

    // A wall spans half the texture, so 10 floors repeat it five times, with two floors to each
    // repeat.
    material.SetTextureScale(property::BaseMap, {1, floorCount});
    // 5 floors span 0 to 2.5. The shift makes that 0.5 to 3, which ends on a whole repeat.
    if (floorCount >= 3 && floorCount % 2 == 1)
        material.SetTextureOffset(property::BaseMap, {0, 0.5});
    if (const PropertyId glossMap("_SpecGlossMap"); material.HasProperty(glossMap))
        material.SetTextureOffset(glossMap, {0, uv2YOffset});

    return MapFaces(
        normals, [](Vec3) { return wall; }, [] { return level; });
}

std::vector<Vec2> UVHelper::UnwrapUV(const Mesh& mesh) {
    static const Wall square{{{1, 0}, {0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0}}};

    std::vector<Vec2> uv(mesh.VertexCount());
    // A vertex that several triangles share keeps what was written last, so the texture comes out
    // whole only where triangles have vertices of their own.
    for (std::size_t i = 0; i < mesh.Triangles().size(); ++i)
        uv[mesh.Triangles()[i]] = square[i % square.size()];
    return uv;
}

void UVHelper::Describe(Fields& fields) {
    fields("FloorHeight", FloorHeight);
    fields("DimmedFloorPercent", DimmedFloorPercent);
    fields("BaseGround", BaseGround);
    fields("ForAreaBuilding", ForAreaBuilding);
}

void UVHelper::UpdateUV() {
    MeshRenderer& renderer = Object().Require<MeshRenderer>();
    if (!renderer.mesh)
        return;

    // The mesh is held by a shared pointer, so others may use it too. They keep the old one
    // unchanged.
    Mesh& mesh = *(renderer.mesh = std::make_shared<Mesh>(*renderer.mesh));
    // Must come first, as both mappings read the normals.
    mesh.RecalculateNormals();
    if (ForAreaBuilding)
        return mesh.SetUvs(CreateUVForAroundBuilding(mesh.Normals()));

    // With 3 m floors, the top at 31 and the ground at 1 there are 10 floors. A share of 0.25 dims
    // 2 of them, up to a height of 7.
    const float dimmedFloors = std::trunc(DimmedFloorPercent * float(FloorsIn(mesh.LocalBounds().max.y - BaseGround)));
    const float dimmedHeight = BaseGround + FloorHeight * dimmedFloors;
    for (std::size_t i = 0; i < std::min(mesh.SubMeshes().size(), renderer.materials.size()); ++i) {
        const SubMesh part = mesh.SubMeshes()[i];
        if (part.vertexCount == 0 || !renderer.materials[i])
            continue;

        const float bottom = part.bounds.min.y, top = part.bounds.max.y;
        // With that height of 7, a part from 1 to 31 has a share of 6 / 30 = 0.2, and its gloss
        // map is shifted by 0.4. A part dimmed to its top is not shifted.
        const float dimmedShare = dimmedHeight >= top ? 1 : InverseLerp(bottom, top, dimmedHeight);
        // The coordinates are those of the whole mesh and come out the same each time. What
        // differs from part to part is the material's settings.
        mesh.SetUvs(CreateUVForHo(mesh.Normals(), (1 - dimmedShare) / 2, std::max(FloorsIn(top - bottom), 1),
                                  renderer.OwnMaterial(i)));
    }
}

int UVHelper::FloorsIn(float height) const {
    // Counts whole floors: 8 m with 3 m floors makes 2. A floor height of zero or less gives 0
    // instead of a division.
    return FloorHeight > 0 ? FloorToInt(std::trunc(height / FloorHeight)) : 0;
}

}  // namespace plinth::danji
