/*
 * Checks that a decal projector cuts the surfaces inside its box into a mesh. The fixture spawns
 * the projector, and tests lay slabs under it, then let frames run until `finished` reports or
 * call `Project` directly. Results are compared in world space.
 */
#include "engine/render/DecalProjector.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

class Decals : public EngineTest {
protected:
    /// A slab whose top is at y = 0.
    MeshRenderer& Slab(int layer, Vec3 scale = {100, 2, 100}) {
        // The centre stays at y = -1, so a height of 4 instead of 2 brings the top up to y = 1.
        SceneObject& slab = Spawn(R"({"position": [0, -1, 0], "MeshRenderer": {"mesh": "#box"}})");
        slab.SetLayer(layer);
        slab.SetLocalScale(scale);
        return slab.Require<MeshRenderer>();
    }

    Mesh InWorld(const MeshPtr& mesh) {
        // Works on a copy, as `Transform` changes a mesh in place. The decal's vertices are
        // relative to the projector.
        Mesh placed = *mesh;
        placed.Transform(projector->Object().LocalToWorld());
        return placed;
    }

    // The box spans x 42 to 52 and z -2 to 2. The offset holds in metres despite the scale of 1000
    // in y.
    Ref<DecalProjector> projector = Spawn(R"({"position": [47, 0, 0], "rotation": [0, 180, 0], "scale": [10, 1000, 4],
                                              "DecalProjector": {"layers": [16], "offset": 0.05}})")
                                        .Require<DecalProjector>();
};

TEST_F(Decals, AreTheUpwardSurfacesInsideTheBoxOnceItIsSetUp) {
    // Mirrored, and ending at x = 50, so the decal is cut off 2 m before the box ends. The higher
    // slab is on a layer the projector leaves out.
    Slab(16, {-100, 2, 100});
    Slab(3, {200, 4, 200});
    std::vector<MeshPtr> reported;
    projector->finished.Add([&](const MeshPtr& mesh) { reported.push_back(mesh); });
    RunFrames(2);

    ASSERT_EQ(reported.size(), 1);
    const Bounds bounds = projector->Object().Require<MeshRenderer>().WorldBounds();
    EXPECT_LT(Distance(bounds.min, Vec3(42, 0.05f, -2)), 1e-3f);
    EXPECT_LT(Distance(bounds.max, Vec3(50, 0.05f, 2)), 1e-3f);

    const Mesh mesh = InWorld(reported[0]);
    // Half the y of the cross product is a triangle's area seen from above, negative if it faces
    // down, so stray downward faces would lower the sum.
    float area = 0;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const auto point = [&](std::size_t corner) { return mesh.Positions()[mesh.Triangles()[i + corner]]; };
        area += Cross(point(1) - point(0), point(2) - point(0)).y / 2;
    }
    EXPECT_NEAR(area, 8 * 4, 1e-2);
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        // Turned by 180 degrees, the projector has u = 0 at x = 52 and 1 at x = 42.
        EXPECT_NEAR(mesh.Uvs()[i].x, (52 - mesh.Positions()[i].x) / 10, 1e-4);
        EXPECT_NEAR(mesh.Normals()[i].y, 1, 1e-4);
    }
}

TEST_F(Decals, TakeOnlyTheirTargetAndOnlyWithinTheAngle) {
    Slab(16);
    // The target is on layer 3, outside the projector's layers, and is taken all the same, while
    // the slab on layer 16 is not. The width tells them apart: 10, not 8.
    projector->target = Slab(3, {200, 4, 200});
    projector->maxAngle = 45;
    projector->target->Object().SetEulerAngles({40, 0, 0});
    EXPECT_NEAR(InWorld(projector->Project()).LocalBounds().Size().x, 10, 1e-3);

    projector->target->Object().SetEulerAngles({50, 0, 0});
    EXPECT_EQ(projector->Project()->TriangleCount(), 0);
}

TEST_F(Decals, NeverReportAfterTheirProjectorIsGone) {
    Slab(16);
    projector->finished.Add([](const MeshPtr&) { ADD_FAILURE(); });
    // Destroyed before the first frame runs, so a projection that is still to come must be
    // dropped.
    DestroyImmediate(projector->Object());
    RunFrames(2);
}

}  // namespace
}  // namespace plinth
