#include "engine/animation/Animator.h"
#include "engine/geometry/Gltf.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/PictureTest.h"

namespace plinth {
namespace {

/// A red pillar bound 20 m west of a bone that a clip carries 20 m east, in sunlight from the west over a floor, seen
/// from above.
class Skinning : public PictureTest {
protected:
    Skinning() {
        LookFrom({0, 16, -4});
        floor.shadowMode = ShadowMode::Off;

        Mesh pillar = BoxMesh();
        pillar.Transform(glm::translate(Mat4(1), Vec3(-20, 2, 0)) * glm::scale(Mat4(1), Vec3(2, 4, 2)));
        pillar.name = "pillar";
        const auto skin = std::make_shared<Skin>(Skin{{0}, {"hip"}, {Mat4(1)}});
        pillar.SetSkin(skin, std::vector(pillar.VertexCount(), JointWeights{}));

        Skeleton skeleton{.bones = {{.name = "hip"}}};
        skeleton.clips = {{"Slide", 1, {{.times = {0, 1}, .values = {Vec4(0), {20, 0, 0, 0}}}}}};
        const MeshPtr meshes[] = {std::make_shared<Mesh>(std::move(pillar))};

        MemorySource& source = Service<MemorySource>();
        source.files["pillar.glb"] = WriteGlb(meshes, &skeleton);
        source.files["red.json"] = R"({"shader": "unlit", "properties": {"_BaseColor": "#FF0000"}})";
    }

    Animator& Spawn(std::string_view renderer) {
        return EngineTest::Spawn(fmt::format(R"({{"Animator": {{"skeleton": "pillar.glb", "speed": 0,
            "states": {{"Slide": {{"clip": "Slide"}}}}}}, "children": [{{"name": "body", {}}}]}})",
                                             renderer))
            .Require<Animator>();
    }

    bool IsShaded(Vec3 point) const { return At(point).g < At({0, 0, 6}).g - 0.08f; }

    MeshRenderer& floor = Box({0, -0.5f, 0}, {30, 1, 30}, Lit());
    Light& sun = Sun({45, 90, 0});
};

TEST_F(Skinning, DrawsCullsAndShadowsTheMeshWhereThePoseHasIt) {
    Animator& animator = Spawn(R"("SkinnedMeshRenderer": {"mesh": "pillar.glb#pillar", "materials": ["red.json"]})");
    const Renderer& body = animator.Object().Require("body").Require<SkinnedMeshRenderer>();
    const Vec3 top{0, 4, 0}, east{3, 0, 0};

    for (const float at : {0.f, 1.f, 0.f}) {
        animator.Play("Slide", 0, at);
        Draw();
        EXPECT_NEAR(body.WorldBounds().Center().x, at * 20 - 20, 1e-4) << at;
        EXPECT_EQ(At(top).r - At(top).g > 0.8f, at > 0) << at;
        EXPECT_EQ(IsShaded(east), at > 0) << at;
    }
}

// The still caster's shadow is kept apart from the moving one's, which must not leave a trail on it.
TEST_F(Skinning, AMovingShadowLeavesThatOfAStillCasterBesideItAsItWas) {
    Box({0, 2, -3}, {1, 4, 1}, Lit());
    Animator& animator = Spawn(R"("SkinnedMeshRenderer": {"mesh": "pillar.glb#pillar", "materials": ["red.json"]})");
    const Vec3 still{3, 0, -3}, east{3, 0, 0};

    for (const float at : {0.f, 1.f, 0.5f, 0.f, 1.f}) {
        animator.Play("Slide", 0, at);
        Draw();
        EXPECT_TRUE(IsShaded(still)) << at;
        EXPECT_EQ(IsShaded(east), at == 1) << at;
    }
}

// Within the still casters' reach, the map is mended only where the moving one was and is.
TEST_F(Skinning, AShadowThatMovesAmongStillCastersLeavesNoTrail) {
    // Far out of sight, a wall that keeps the casters' reach as the pillar moves about within it.
    Box({0, 2, 40}, {60, 4, 1}, Lit());
    Animator& animator = Spawn(R"("SkinnedMeshRenderer": {"mesh": "pillar.glb#pillar", "materials": ["red.json"]})");
    const Vec3 east{3, 0, 0};

    for (const float at : {1.f, 0.85f, 1.f, 0.85f}) {
        animator.Play("Slide", 0, at);
        Draw();
        EXPECT_EQ(IsShaded(east), at == 1) << at;
    }
}

}  // namespace
}  // namespace plinth
