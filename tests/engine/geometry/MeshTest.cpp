/*
 * Checks that a mesh stays consistent through edits, and that taking it apart, combining it and
 * tracing its outline keep vertices and faces in step. Most tests start from one small strip whose
 * middle sub-mesh is empty, since empty ranges are easily miscounted. Its u coordinates equal the
 * vertex numbers, so a vertex can still be recognized after renumbering.
 */
#include "engine/geometry/EdgeHelpers.h"
#include "engine/geometry/MeshExtensions.h"
#include "engine/geometry/Primitives.h"
#include "engine/math/Rotation.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

using testing::ElementsAre;

/// Five points along a zigzag, as a sub-mesh of one triangle, an empty one and one of two triangles.
Mesh Strip() {
    Mesh mesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {2, 0, 0}}, {0, 1, 2},
              {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    mesh.AddSubMesh({});
    mesh.AddSubMesh(Indices{3, 2, 1, 3, 4, 2});
    return mesh;
}

TEST(Mesh, DescribesItsSubMeshesAndFollowsItsVertices) {
    Mesh mesh = Strip();
    const auto version = mesh.Version();
    mesh.Transform(TRS({0, 5, 0}));

    // The empty sub-mesh adds no indices, so this one starts at 3. It uses vertices 1 to 4, hence
    // the first vertex 1 and the count 4, and its bounds must follow the move by 5.
    const SubMesh& last = mesh.SubMeshes()[2];
    EXPECT_EQ(std::tuple(last.indexStart, last.indexCount, last.firstVertex, last.vertexCount), std::tuple(3, 6, 1, 4));
    EXPECT_EQ(last.bounds, (Bounds{{0, 5, 0}, {2, 5, 1}}));
    EXPECT_EQ(mesh.SubMeshOfTriangle(0), 0u);
    // Triangle 1 belongs to sub-mesh 2, as the empty one owns no triangle.
    EXPECT_EQ(mesh.SubMeshOfTriangle(1), 2u);
    EXPECT_NE(mesh.Version(), version);
}

TEST(Mesh, RefusesChangesThatWouldLeaveItInconsistent) {
    Mesh mesh = Strip();
    // With five vertices the highest index is 4, and indices must come in threes. Every refusal
    // has to happen before anything is stored, which the last two checks confirm.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 5}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetPositions(std::vector<Vec3>(4)), std::invalid_argument);
    EXPECT_THROW(mesh.SetUvs(std::vector<Vec2>(4)), std::invalid_argument);
    EXPECT_EQ(mesh.Triangles(), Strip().Triangles());
    EXPECT_EQ(mesh.Positions(), Strip().Positions());
}

TEST(Mesh, NormalsAreExactForTinyFacesAndZeroForDegenerateOnes) {
    const Mesh mesh =
        Mesh::FromTriangleList({{0, 0, 0}, {0, 0, 1e-3f}, {1e-3f, 0, 0}, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
    // The cross product of this face's edges is only 1e-6 long, so a coarse threshold would take
    // the face for a degenerate one.
    EXPECT_EQ(mesh.Normals()[0], axis::Up);
    EXPECT_EQ(mesh.Normals()[3], Vec3(0));
}

TEST(MeshExtensions, GetSubmeshNumbersVerticesInOrderOfFirstUse) {
    const MeshPtr part = MeshExtensions::GetSubmesh(Strip(), 2);
    // The indices 3, 2, 1, 3, 4, 2 are renumbered as met: 3 becomes 0, 2 becomes 1, 1 becomes 2
    // and 4 becomes 3.
    EXPECT_THAT(part->Triangles(), ElementsAre(0, 1, 2, 0, 3, 1));
    EXPECT_THAT(part->Uvs(), ElementsAre(Vec2(3, 0), Vec2(2, 0), Vec2(1, 0), Vec2(4, 0)));
    EXPECT_FALSE(MeshExtensions::GetSubmesh(Strip(), 3));
    EXPECT_FALSE(MeshExtensions::GetSubmesh(Strip(), -1));
}

TEST(MeshExtensions, CombiningKeepsFacesOutwardUnderAMirror) {
    const auto box = std::make_shared<Mesh>(BoxMesh());
    const auto bare = std::make_shared<Mesh>(*box);
    bare->SetUvs({});
    // The scale of -2 in x turns the box inside out unless Combine also reverses its triangles.
    const CombineInstance instances[] = {{bare}, {box, TRS({}, Euler(0, 30, 0), {-2, 1, 3}), 0}};

    const MeshPtr mesh = MeshExtensions::Combine(instances);
    Mesh recalculated = *mesh;
    recalculated.RecalculateNormals();

    ASSERT_EQ(mesh->TriangleCount(), 24u);
    // The first box has no uvs, so its 24 vertices need filler for those of the second to stay
    // aligned.
    EXPECT_EQ(mesh->Uvs()[24 + 2], box->Uvs()[2]);
    for (std::uint32_t vertex : mesh->Triangles()) {
        EXPECT_GT(Dot(mesh->Normals()[vertex], mesh->Positions()[vertex]), 0);
        EXPECT_TRUE(Approximately(mesh->Normals()[vertex], recalculated.Normals()[vertex]));
    }
}

TEST(EdgeHelpers, ChainsEachOutlineFromItsFirstEdge) {
    const Indices quadAndTriangle{0, 1, 2, 7, 8, 9, 2, 1, 3};

    std::vector<std::uint32_t> starts;
    for (auto edge : EdgeHelpers::SortEdges(EdgeHelpers::FindBoundary(EdgeHelpers::GetEdges(quadAndTriangle))))
        starts.push_back(edge.v1);

    // The edge between 1 and 2 is shared and drops out, leaving 0-1-3-2 round the quad, then the
    // separate triangle.
    EXPECT_THAT(starts, ElementsAre(0, 1, 3, 2, 7, 8, 9));
}

}  // namespace
}  // namespace plinth
