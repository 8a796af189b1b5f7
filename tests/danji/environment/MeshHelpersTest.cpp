#include "danji/environment/MeshFilterExt.h"
#include "danji/environment/UVHelper.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using namespace testing;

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
    EXPECT_THAT((std::vector{uv[0], uv[3], uv[9], uv[12]}),
                ElementsAre(Vec2(1, 0), Vec2(0.5, 0), Vec2(1, 0.5), Vec2(0.5, 0)));
}

TEST(UVHelper, AWallTakesTheColumnOfItsFacing) {
    const auto normals = Normals({{axis::Forward, 6}, {axis::Up, 3}, {axis::Back, 6}, {axis::Left, 6}});
    const auto leftEdges = [&](std::vector<Vec3> directions) {
        const auto uv = UVHelper::CreateUVForDong(normals, directions);
        return std::vector{uv[1].x, uv[10].x, uv[16].x};
    };

    EXPECT_THAT(leftEdges({{0.3, 0, 1}}), ElementsAre(0, 0.25, 0.5));
    EXPECT_THAT(leftEdges({axis::Forward, axis::Back}), ElementsAre(0, 0, 0.5));
    EXPECT_THAT(leftEdges({}), Each(0.5));
}

TEST(MeshFilterExt, SplitsASubMeshWhereNoPositionsTouch) {
    const Vec3 x = axis::Right, y = axis::Up, far(9);
    Mesh mesh({-x, -y, far, {}, x, y, far, far + x, far + y, x, x + y, 2.f * x}, {0, 1, 2});
    mesh.AddSubMesh(SequentialIndices(9, 3));

    const auto pieces = MeshFilterExt::GetSubmeshGroup(mesh, 1);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_THAT(pieces[0].triangles, ElementsAre(0, 1, 2, 1, 7, 8));
    EXPECT_EQ(Bounds::Of(pieces[0].vertices), (Bounds{{}, {2, 1, 0}}));
    EXPECT_THAT(pieces[1].triangles, ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace plinth::danji
