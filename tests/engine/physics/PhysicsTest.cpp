/*
 * Checks rays, swept spheres and box overlaps against mesh and box colliders in small scenes. Each
 * test builds its scene in code or from templates held in memory, then asks through the static
 * functions of `Physics`. No frame is run between a change and the query after it, so a query must
 * itself see the scene as it stands. Expected values follow from the shapes by hand, except in the
 * random scene, where one kind of query is checked against another.
 */
#include "engine/physics/Physics.h"

#include "engine/geometry/Gltf.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <random>

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Cells = 20;

/// Unit cells from the origin, enough of them to need a tree, at a height that `heightAt` gives for each corner.
MeshPtr Ground(const std::function<float(Vec2)>& heightAt) {
    // Six points make the two triangles of a cell, wound so that the cross product of their sides
    // points up. As z runs fastest, cell (x, z) owns triangles 2 * (x * Cells + z) and the one
    // after, which a test below relies on.
    std::vector<Vec3> points;
    for (int x = 0; x < Cells; ++x)
        for (int z = 0; z < Cells; ++z)
            for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)})
                points.push_back(FromXZ(Vec2(x, z) + corner, heightAt(Vec2(x, z) + corner)));
    return std::make_shared<Mesh>(Mesh::FromTriangleList(points));
}

MeshPtr Ground(float height = 0) {
    return Ground([=](Vec2) { return height; });
}

// At this height neighbouring floats lie 0.0625 apart, so a hit point worked out as origin plus
// distance would miss the ground's exact height.
Ray FromTheSky(float x, float z) {
    return {{x, 999999, z}, axis::Down};
}

class PhysicsTest : public EngineTest {
protected:
    static MeshCollider& AddGround(float height = 0) {
        return SceneObject::Create("ground").AddComponent<MeshCollider>(Ground(height));
    }

    // A collider added without a box, on an object without a mesh, is a cube of 1 m around the
    // object's origin.
    static BoxCollider& AddCube(Vec3 position) {
        SceneObject& object = SceneObject::Create("cube");
        object.SetPosition(position);
        return object.AddComponent<BoxCollider>();
    }
};

TEST_F(PhysicsTest, RaysFromTheSkyLandExactlyEvenOnSeams) {
    AddGround(12.345f);

    // The first command stays as constructed and must hit nothing, without shifting the results of
    // those after it: `hits[i]` answers `commands[i]`.
    std::vector<RaycastCommand> commands(1);
    // Quarter steps are exact in binary, so many of these rays fall precisely on corners, edges
    // and diagonals, and on the outer rim at 0 and 20.
    for (float x = 0; x <= Cells; x += 0.25)
        for (float z = 0; z <= Cells; z += 0.25)
            commands.push_back({FromTheSky(x, z), std::numeric_limits<float>::max(), LayerMask::Of(0)});
    const std::vector<RaycastHit> hits = Physics::RaycastBatch(commands);

    EXPECT_FALSE(hits[0]);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // Compared exactly, without tolerance: the point keeps the ray's own x and z and takes the
        // height of the mesh.
        ASSERT_EQ(hits[i].point, WithY(commands[i].ray.origin, 12.345f));
        ASSERT_EQ(hits[i].normal, axis::Up);
    }
    // Cell (1, 0) begins at triangle 2 * 20 = 40. At 0.9 across and 0.1 along, the point has x
    // greater than z within the cell, which is the second triangle, 41.
    EXPECT_EQ(Physics::Raycast(FromTheSky(1.9, 0.1)).triangleIndex, 2u * Cells + 1);
    EXPECT_FALSE(Physics::Raycast(FromTheSky(NAN, 1)));
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnce) {
    SceneObject& parent = SceneObject::Create("parent");
    BoxCollider& cube = AddCube({});
    cube.Object().SetParent(parent);
    // Asks on a single layer, so that a collider still filed under its old layer shows up as a
    // miss.
    const auto hitAt = [](float x, int layer) {
        return bool(Physics::Raycast(FromTheSky(x, 0), Infinity, LayerMask::Of(layer)));
    };
    EXPECT_TRUE(hitAt(0, 0));

    // Only the parent moves. The cube must be found at its new place and no longer 5 m back, where
    // it was before.
    for (float x : {5, 10}) {
        parent.SetPosition({x, 0, 0});
        EXPECT_TRUE(hitAt(x, 0) && !hitAt(x - 5, 0));
    }
    cube.Object().SetLayer(7);
    EXPECT_TRUE(hitAt(10, 7) && !hitAt(10, 0));

    cube.SetEnabled(false);
    EXPECT_FALSE(hitAt(10, 7));
    // Enabling a collider under an inactive parent must not bring it back; it takes part again
    // only when the parent is active too.
    parent.SetActive(false);
    cube.SetEnabled(true);
    EXPECT_FALSE(hitAt(10, 7));
    parent.SetActive(true);
    EXPECT_TRUE(hitAt(10, 7));

    // Back at the origin first, so that the last ray would hit the cube if destroying the parent
    // left its collider behind.
    parent.SetPosition({});
    DestroyImmediate(parent);
    EXPECT_FALSE(hitAt(0, 7));
}

TEST_F(PhysicsTest, OnlyFrontFacesAreHitUnderAnyScale) {
    SceneObject& ground = AddGround().Object();
    // As modelled; tiny and mirrored, which reverses the winding of the triangles; and flattened,
    // which leaves a matrix that has no inverse.
    for (Vec3 scale : {Vec3(1), Vec3(-0.01, 0.01, 0.01), Vec3(2, 0, 2)}) {
        ground.SetLocalScale(scale);
        // The offset is 5 long (3, 4, 0), which gives the distance expected below. It also serves
        // as a direction that is not of unit length, so distances must come in world units and not
        // in multiples of it.
        const Vec3 target = Vec3(7.3, 0, 4.1) * scale, offset(3, 4, 0);

        const RaycastHit hit = Physics::Raycast({target + offset, -offset});
        EXPECT_NEAR(hit.distance, 5, 1e-5);
        EXPECT_EQ(hit.normal, axis::Up);
        // From below the ray meets the back of the ground, which does not count.
        EXPECT_FALSE(Physics::Raycast({target - offset, offset}));
        // The segment ends 0.05 short of the surface, a hundredth of the way back along the
        // offset.
        EXPECT_FALSE(Physics::Linecast(target + offset, target + offset * 0.01f));
    }
}

TEST_F(PhysicsTest, AllHitsComeNearestFirstAndARayCanGoOnFromEach) {
    // 7 and 50 share no factor, so i * 7 % 50 takes each value once: fifty places 20 m apart,
    // filled out of order (0, 140, 280 and so on). Sorting by creation would therefore fail.
    for (int i = 0; i < 50; ++i)
        AddCube({float(i * 7 % 50) * 20, 0, 0}).Object().SetEulerAngles({10, float(i), 20});

    Ray ray{{-5, 0.1, 0.1}, axis::Right};
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 50u);
    for (const RaycastHit& hit : hits) {
        ASSERT_EQ(Physics::Raycast(ray).collider, hit.collider);
        // The next ray starts on the face just hit and must find the next cube, not the same face
        // again at distance zero.
        ray.origin = hit.point;
    }
}

TEST_F(PhysicsTest, ARayThatTakesAnyHitIsStoppedJustWhenTheNearestHitStopsIt) {
    // Hills, upright and hung upside down, among turned cubes and a zone, on two layers.
    const auto hills = [](Vec2 at) { return 3 * std::sin(at.x * 0.7f) * std::cos(at.y * 0.5f); };
    SceneObject::Create("hills").AddComponent<MeshCollider>(Ground(hills));
    SceneObject& roof = SceneObject::Create("roof");
    roof.AddComponent<MeshCollider>(Ground(hills));
    roof.SetPosition({0, 12, 0});
    // Mirrored in y, the hills hang from height 12 and their front faces look down.
    roof.SetLocalScale({1, -1, 1});
    roof.SetLayer(3);
    // Seeded by default, so that a failing index can be met again on the next run.
    std::minstd_rand random;
    std::uniform_real_distribution<float> across(0, Cells), up(-4, 16), turn(0, 360);
    for (int i = 0; i < 20; ++i)
        AddCube({across(random), up(random), across(random)}).Object().SetEulerAngles({turn(random), turn(random), 0});
    SceneObject& zone = SceneObject::Create("zone");
    zone.AddComponent<BoxCollider>(Bounds::FromCenter({}, Vec3(6)), true);
    zone.SetPosition({10, 6, 10});

    std::vector<RaycastCommand> commands;
    for (int i = 0; i < 2000; ++i) {
        const Vec3 from(across(random), up(random), across(random)), to(across(random), up(random), across(random));
        // Straight down gives directions with two components of exactly zero. The different
        // divisors mix the range, layer and trigger settings among the rays.
        const bool straightDown = i % 10 == 0, halfWay = i % 3 == 0;
        commands.push_back({.ray = {from, straightDown ? axis::Down : to - from},
                            .maxDistance = halfWay ? Distance(from, to) / 2 : Infinity,
                            .layers = i % 4 == 0 ? LayerMask::Of(3) : LayerMask::All(),
                            .triggers = i % 5 == 0 ? QueryTriggers::Hit : QueryTriggers::Ignore});
    }
    const std::vector<RaycastHit> nearest = Physics::RaycastBatch(commands);
    for (RaycastCommand& command : commands)
        command.find = RaycastFind::Any;
    const std::vector<RaycastHit> any = Physics::RaycastBatch(commands);

    std::size_t hits = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const RaycastCommand& command = commands[i];
        // Which hit is taken may differ between the two searches, but whether there is one may
        // not.
        ASSERT_EQ(bool(any[i]), bool(nearest[i])) << i;
        if (!any[i])
            continue;
        ++hits;
        const std::vector<RaycastHit> all =
            Physics::RaycastAll(command.ray, command.maxDistance, command.layers, command.triggers);
        // Each collider's own nearest hit, which the one taken may lie beyond.
        const auto nearerOnSame = [&](const RaycastHit& hit) {
            return hit.collider == any[i].collider && hit.distance <= any[i].distance;
        };
        // The hit taken need not be a collider's nearest, so it is enough that the full list holds
        // the same collider no farther away.
        EXPECT_TRUE(std::ranges::any_of(all, nearerOnSame)) << i;
        EXPECT_GE(any[i].distance, nearest[i].distance) << i;
        EXPECT_LE(any[i].distance, command.maxDistance) << i;
        EXPECT_TRUE(
            Approximately(any[i].point, command.ray.origin + Normalized(command.ray.direction) * any[i].distance))
            << i;
    }
    // Keeps the comparison meaningful: of 2000 rays more than 500 and fewer than 1500 must hit.
    EXPECT_GT(hits, commands.size() / 4);
    EXPECT_LT(hits, commands.size() * 3 / 4);
}

TEST_F(PhysicsTest, ASphereStopsAtFacesEdgesAndCornersButNotAtWhatItStartsIn) {
    AddCube({0, 0, 5.5});
    // Reaches from z = 0.4 to 1.4, so the first sphere, of radius 0.5 at the origin, starts inside
    // it and must pass on to the cube whose face is at z = 5.
    AddCube({0, 0, 0.9});

    const std::pair<Vec3, Vec3> originsAndContacts[] = {
        {{0.2, 0, 0}, {0.2, 0, 5}}, {{0.8, 0, 2}, {0.5, 0, 5}}, {{0.7, 0.7, 2}, {0.5, 0.5, 5}}};
    for (auto [origin, contact] : originsAndContacts) {
        // The direction is 3 long, yet the distance is expected in metres. For the edge case the
        // centre is 0.3 to the side and stops sqrt(0.25 - 0.09) = 0.4 before the face, after 2.6
        // m.
        const RaycastHit hit = Physics::SphereCast({origin, {0, 0, 3}}, 0.5);
        EXPECT_TRUE(Approximately(hit.point, contact));
        EXPECT_TRUE(Approximately(origin + axis::Forward * hit.distance, contact + hit.normal * 0.5f));
        EXPECT_NEAR(Length(hit.normal), 1, 1e-5);
    }
    // The corner is 0.4 away on both axes, 0.57 in all and so beyond the radius, though a box
    // merely widened by 0.5 would be hit.
    EXPECT_FALSE(Physics::SphereCast({{0.9, 0.9, 2}, axis::Forward}, 0.5));
    // The sphere would touch the face after 5 - 0.5 - 2 = 2.5 m, just past the limit.
    EXPECT_FALSE(Physics::SphereCast({{0, 0, 2}, axis::Forward}, 0.5, 2.4));
}

TEST_F(PhysicsTest, ATurnedBoxOverlapsSurfacesAndTheInsideOfBoxes) {
    const Ref<Collider> ground = AddGround(), cube = AddCube({5, 3, 5});
    // Half sizes: upright around y = 1.5 it reaches from -0.5 to 3.5, through the ground and into
    // the cube.
    const Vec3 plank(2, 0.1, 0.1);

    EXPECT_THAT(Physics::OverlapBox({5, 1.5, 5}, plank), IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({5, 1.5, 5}, plank, Euler(0, 0, 90)), ElementsAre(ground, cube));
    // The turned plank passes the cube's corner at about 0.6 m, though the upright box around it
    // would overlap the cube.
    EXPECT_THAT(Physics::OverlapBox({6, 3, 6}, plank, Euler(0, 45, 0)), IsEmpty());
    // Lies wholly inside and touches no face of the cube.
    EXPECT_THAT(Physics::OverlapBox({5, 3, 5}, Vec3(0.1)), ElementsAre(cube));
}

TEST_F(PhysicsTest, AnEditedMeshAffectsOnlyCollidersThatAreGivenItAfterwards) {
    MeshCollider& collider = AddGround(1);
    collider.GetMesh()->Transform(TRS({0, 1, 0}));
    EXPECT_EQ(Physics::Raycast(FromTheSky(1, 1)).point.y, 1);

    // The same pointer is given again, so the collider must read the mesh anew and not stop at
    // finding it unchanged.
    collider.SetMesh(collider.GetMesh());
    EXPECT_EQ(Physics::Raycast(FromTheSky(1, 1)).point.y, 2);
}

TEST_F(PhysicsTest, ATemplatesColliderTakesTheMeshOfItsRenderer) {
    const std::vector meshes{Ground(1), Ground(2)};
    meshes[1]->name = "upper";
    MemorySource source;
    // The collider names no mesh and stands before the renderer in the file, so it must not depend
    // on that order. The part after `#` picks a mesh of the file by its name.
    source.files = {{"land.glb", WriteGlb(meshes)},
                    {"land.json", R"({"MeshCollider": {}, "MeshRenderer": {"mesh": "land.glb#upper"}})"}};

    Instantiate(source.Template("land.json"));

    EXPECT_EQ(Physics::Raycast(FromTheSky(1, 1)).point.y, 2);
    EXPECT_THROW(source.Load<Mesh>("land.glb#other"), AssetError);
}

TEST_F(PhysicsTest, ABoxColliderFitsTheMeshItIsAddedToUnlessItsBoxIsGiven) {
    // A mesh off its object's origin, as a model's parts often are.
    const auto slab = std::make_shared<Mesh>(BoxMesh({2, 1, 1}));
    // Moved, the slab spans x 2 to 4, y 0 to 1 and z 2 to 3, so a box centred on the object would
    // miss the ray below.
    std::vector<Vec3> moved = slab->Positions();
    for (Vec3& point : moved)
        point += Vec3(3, 0.5f, 2.5f);
    slab->SetPositions(moved);
    MemorySource source;
    source.files = {{"fitted.json", R"({"BoxCollider": {}, "MeshRenderer": {"mesh": "#box"}, "scale": [4, 2, 6]})"},
                    {"given.json", R"({"BoxCollider": {"size": [0.25, 4, 1]}, "MeshRenderer": {"mesh": "#box"},
                                       "scale": [4, 2, 6]})"}};

    SceneObject& added = SceneObject::Create("added");
    added.AddComponent<MeshRenderer>(slab, MaterialPtr());
    EXPECT_EQ(added.AddComponent<BoxCollider>().Box(), slab->LocalBounds());
    // A later change of mesh leaves the box where it was fitted.
    added.Require<MeshRenderer>().mesh = std::make_shared<Mesh>(BoxMesh());
    EXPECT_EQ(added.Require<BoxCollider>().Box(), slab->LocalBounds());
    EXPECT_NEAR(Physics::Raycast({{3, 10, 2.5f}, axis::Down}).point.y, 1, 1e-5);

    SceneObject& fitted = Instantiate(source.Template("fitted.json"));
    EXPECT_NEAR(Physics::Raycast({{1.9f, 10, 0}, axis::Down}).point.y, 1, 1e-5);
    // A copy takes over the box of its original.
    EXPECT_EQ(Instantiate(fitted).Require<BoxCollider>().Box(), fitted.Require<BoxCollider>().Box());
    SceneObject& given = Instantiate(source.Template("given.json"));
    // Set aside, so that neither the fitted box nor its copy lies under the last ray. Scaled by 4,
    // the given box is 1 m wide and ends at x = 20.5, while the mesh reaches 22.
    given.SetPosition({20, 0, 0});
    EXPECT_EQ(given.Require<BoxCollider>().Box().Size(), Vec3(0.25f, 4, 1));
    EXPECT_FALSE(Physics::Raycast({{21.9f, 10, 0}, axis::Down}));
}

}  // namespace
}  // namespace plinth
