/*
 * Checks how texture coordinates are derived from vertex normals, and how a submesh is split into
 * connected pieces. The UV functions are called directly with lists of normals, three per
 * triangle, and one test runs the component on a scene object to see that it changes copies
 * instead of the shared mesh and material.
 */
#include "danji/buildings/geometry/UVHelper.h"
#include "danji/interior/v1/MeshFilterExt.h"
#include "engine/render/MeshRenderer.h"
#include "tests/danji/buildings/TestBuilding.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using namespace testing;

// Writes out each normal as often as asked, one per vertex: 3 make a triangle, 6 a wall of two
// triangles, and 2 a face that breaks off early.
std::vector<Vec3> Normals(std::initializer_list<std::pair<Vec3, std::size_t>> faces) {
    std::vector<Vec3> normals;
    for (auto [normal, count] : faces)
        normals.insert(normals.end(), count, normal);
    return normals;
}

TEST(UVHelper, LevelTrianglesAlternateAcrossWallsAndAShortFaceGetsWhatFits) {
    const auto uv = UVHelper::CreateUVForAroundBuilding(
        Normals({{axis::Up, 3}, {axis::Left, 6}, {axis::Down, 3}, {axis::Left, 2}}));

    ASSERT_EQ(uv.size(), 14u);
    // Indices 0, 3, 9 and 12 are the first vertices of the four faces. The second level triangle
    // moves on to v = 0.5 although a wall lies between them. The last face has room for two
    // coordinates, and nothing may be written past them.
    EXPECT_THAT((std::vector{uv[0], uv[3], uv[9], uv[12]}),
                ElementsAre(Vec2(1, 0), Vec2(0.5, 0), Vec2(1, 0.5), Vec2(0.5, 0)));
}

TEST(UVHelper, AWallTakesTheColumnOfItsFacing) {
    const auto normals = Normals({{axis::Forward, 6}, {axis::Up, 3}, {axis::Back, 6}, {axis::Left, 6}});
    const auto leftEdges = [&](std::vector<Vec3> directions) {
        const auto uv = UVHelper::CreateUVForDong(normals, directions);
        // The second vertex of each wall; the level triangle at 6 to 8 shifts the later walls by
        // three.
        return std::vector{uv[1].x, uv[10].x, uv[16].x};
    };

    // A direction about 17 degrees off still makes the forward wall a front, with column 0; the
    // opposite wall gets 0.25 and a side wall 0.5. When both ends are fronts they share column 0,
    // and with no directions every wall counts as a side.
    EXPECT_THAT(leftEdges({{0.3, 0, 1}}), ElementsAre(0, 0.25, 0.5));
    EXPECT_THAT(leftEdges({axis::Forward, axis::Back}), ElementsAre(0, 0, 0.5));
    EXPECT_THAT(leftEdges({}), Each(0.5));
}

TEST(UVHelper, AUnitsWallsRepeatByFloorsAndAShortFaceGetsWhatFits) {
    for (const auto& [floors, offset] : {std::pair{1, 0.f}, {2, 0}, {3, 0.5}}) {
        Material material;
        const auto uv = UVHelper::CreateUVForHo(Normals({{axis::Up, 3}, {axis::Left, 2}}), 0, floors, material);

        // The coordinates are the same for each floor count, because the repeat is carried by the
        // material's scale.
        EXPECT_THAT(uv, ElementsAre(Vec2(0.9, 0.9), _, _, Vec2(0.5, 0), Vec2(0, 0)));
        EXPECT_EQ(material.GetTextureScale(), Vec2(1, floors));
        EXPECT_EQ(material.GetTextureOffset(), Vec2(0, offset));
    }
}

using UVHelperComponent = EngineTest;

TEST_F(UVHelperComponent, DimsTheLowerFloorsOfItsOwnCopies) {
    const auto mesh = std::make_shared<Mesh>(Mesh::FromTriangleList(TestBuilding::Walls({{}, {10, 30, 8}})));
    const auto material = std::make_shared<Material>();
    material->SetTexture("_SpecGlossMap", std::make_shared<Texture>(Image()));

    SceneObject& building = SceneObject::Create("Building");
    // Inactive while it is put together, so that DimmedFloorPercent is set before activation sets
    // the component going.
    building.SetActive(false);
    const MeshRenderer& renderer = building.AddComponent<MeshRenderer>(mesh, material);
    building.AddComponent<UVHelper>().DimmedFloorPercent = 0.45f;
    building.SetActive(true);

    EXPECT_THAT(renderer.mesh->Uvs(), SizeIs(mesh->VertexCount()));
    // A height of 30 gives ten repeats, one per 3 m.
    EXPECT_EQ(renderer.SharedMaterial()->GetTextureScale(), Vec2(1, 10));
    EXPECT_FLOAT_EQ(renderer.SharedMaterial()->GetTextureOffset("_SpecGlossMap").y, 0.3f);
    EXPECT_THAT(mesh->Uvs(), IsEmpty());
    EXPECT_EQ(material->GetTextureScale(), Vec2(1));
}

TEST(MeshFilterExt, SplitsASubMeshWhereNoPositionsTouch) {
    const Vec3 x = axis::Right, y = axis::Up, far(9);
    // The submesh holds vertices 3 to 11: a triangle at the origin, one far away and one that
    // starts at x. Vertex 9 repeats the position of vertex 4, which is the only link between the
    // first and third triangles.
    Mesh mesh({-x, -y, far, {}, x, y, far, far + x, far + y, x, x + y, 2.f * x}, {0, 1, 2});
    mesh.AddSubMesh(SequentialIndices(9, 3));

    const auto pieces = MeshFilterExt::GetSubmeshGroup(mesh, 1);
    ASSERT_EQ(pieces.size(), 2u);
    // Indices count from the submesh's first vertex, so 10 becomes 7. The repeated corner is
    // replaced by its first occurrence, 4 - 3 = 1. The bounds below show that the far triangle
    // left no positions in this piece.
    EXPECT_THAT(pieces[0].triangles, ElementsAre(0, 1, 2, 1, 7, 8));
    EXPECT_EQ(Bounds::Of(pieces[0].vertices), (Bounds{{}, {2, 1, 0}}));
    EXPECT_THAT(pieces[1].triangles, ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace plinth::danji
