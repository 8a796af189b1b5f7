/*
 * Checks which overlaps trigger colliders report, when, and to whom, and how queries treat
 * triggers. The fixture puts a `Listener` on the objects under test, and each writes its events
 * into the list kept under its object's name. A test changes the scene, runs frames so that
 * overlaps are found and reported, and then takes the lists with `Heard`, which empties them. An
 * expectation thus covers just what was heard since the last one.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Writes down what its object hears, as "enter other" or "exit other".
class Listener : public Component {
public:
    // Must be set before the first overlap, as the handlers use it unchecked. It points into the
    // fixture's map.
    std::vector<std::string>* heard = nullptr;

private:
    void OnTriggerEnter(Collider& other) override { heard->push_back("enter " + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { heard->push_back("exit " + other.Object().Name()); }
};

class TriggerTest : public EngineTest {
protected:
    // The list is chosen by name at this moment, so an object needs its name before it listens,
    // and objects of the same name share a list.
    SceneObject& Listening(SceneObject& object) {
        object.AddComponent<Listener>().heard = &heard[object.Name()];
        return object;
    }

    /// A box volume of 2 m around the origin.
    SceneObject& Zone(std::string name = "zone") {
        // The last argument of the collider makes it a trigger; solid colliders here leave it out.
        SceneObject& zone = Listening(SceneObject::Create(std::move(name)));
        zone.AddComponent<BoxCollider>(Bounds::FromCenter({}, Vec3(2)), true);
        return zone;
    }

    /// Someone 1.8 m tall and 0.6 m wide whose feet are at `feet`.
    SceneObject& Walker(std::string name, Vec3 feet, bool body = true) {
        // The capsule's centre is half its height above the feet, so it spans 0 to 1.8 m over the
        // object's position. Without `body` the walker is a collider alone.
        SceneObject& walker = Listening(SceneObject::Create(std::move(name)));
        walker.SetPosition(feet);
        walker.AddComponent<CapsuleCollider>(CapsuleShape{.center = {0, 0.9, 0}, .radius = 0.3, .height = 1.8});
        if (body)
            walker.AddComponent<Rigidbody>();
        return walker;
    }

    // Leaves an empty list behind. A name that was not heard of yet gets one too, so silence
    // compares as empty.
    std::vector<std::string> Heard(const std::string& name) { return std::exchange(heard[name], {}); }

    // A map keeps its elements in place as it grows, which the listeners' pointers rely on.
    std::map<std::string, std::vector<std::string>> heard;
};

TEST_F(TriggerTest, SomeoneWalkingThroughAVolumeEntersAndLeavesItOnce) {
    Zone();
    SceneObject& walker = Walker("walker", {-3, -0.5, 0});
    // The volume ends at 1 m and the walker's radius is 0.3, so they touch while |x| is below 1.3:
    // first at -1.25, last at 1.25. Quarter steps are exact, which lets the loop compare x with
    // ==.
    for (float x = -3; x <= 3; x += 0.25f) {
        walker.SetPosition({x, -0.5, 0});
        RunFrames();
        if (x == -1.25f)
            EXPECT_THAT(Heard("zone"), ElementsAre("enter walker"));
    }
    // One entry only: the frames spent inside have added nothing.
    EXPECT_THAT(Heard("zone"), ElementsAre("exit walker"));
    EXPECT_THAT(Heard("walker"), ElementsAre("enter zone", "exit zone"));
}

TEST_F(TriggerTest, OnlyPairsWithABodyOnOneSideAreReported) {
    // It takes a body on at least one side. That the walker is a trigger as well neither prevents
    // a report nor stands in for a body.
    const struct {
        bool zoneHasBody, walkerHasBody, walkerIsTrigger, reported;
    } cases[] = {
        {false, false, false, false}, {false, true, false, true}, {true, false, false, true},
        {true, true, false, true},    {false, true, true, true},  {false, false, true, false},
    };
    for (const auto& given : cases) {
        SceneObject& zone = Zone();
        if (given.zoneHasBody)
            zone.AddComponent<Rigidbody>();
        SceneObject& walker = Walker("walker", {}, given.walkerHasBody);
        walker.Require<CapsuleCollider>().SetTrigger(given.walkerIsTrigger);
        RunFrames();

        // One event or none. The lists are shared by all cases, so destroying the pair at the end
        // of a case must add nothing to them either.
        EXPECT_EQ(Heard("zone").size(), std::size_t(given.reported)) << given.zoneHasBody << given.walkerHasBody;
        EXPECT_EQ(Heard("walker").size(), std::size_t(given.reported)) << given.zoneHasBody << given.walkerHasBody;
        DestroyImmediate(zone);
        DestroyImmediate(walker);
    }
}

TEST_F(TriggerTest, TheFloorUnderAZoneAndThePartsOfOneBodyReportNothing) {
    SceneObject& floor = Listening(SceneObject::Create("floor"));
    // Its top is at 0.1, so the walker's feet stand in it. Both are solid and nothing is reported
    // between them; the floor and the zone have no body between them.
    floor.AddComponent<BoxCollider>(Bounds::FromCenter({}, {20, 0.2, 20}));
    Zone();
    SceneObject& walker = Walker("walker", {});
    // The hand has no body of its own and counts as part of the walker's. It is therefore reported
    // against the floor and the zone, but not against the walker it overlaps.
    Listening(SceneObject::Create("hand", walker)).AddComponent<SphereCollider>(Vec3(0, 0.2, 0), 0.3f, true);
    RunFrames();

    EXPECT_THAT(Heard("walker"), ElementsAre("enter zone"));
    EXPECT_THAT(Heard("floor"), ElementsAre("enter hand"));
    EXPECT_THAT(Heard("zone"), UnorderedElementsAre("enter walker", "enter hand"));
    EXPECT_THAT(Heard("hand"), UnorderedElementsAre("enter zone", "enter floor"));
}

TEST_F(TriggerTest, DisablingEndsAnOverlapSilentlyAndEnablingBeginsAFreshOne) {
    BoxCollider& zone = Zone().Require<BoxCollider>();
    SceneObject& walker = Walker("walker", {});
    RunFrames();
    EXPECT_THAT(Heard("zone"), ElementsAre("enter walker"));

    // No exit is heard for the time switched off, only a second enter once the zone is back.
    zone.SetEnabled(false);
    RunFrames(3);
    zone.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(Heard("zone"), ElementsAre("enter walker"));

    walker.SetActive(false);
    RunFrames();
    walker.SetActive(true);
    // Switched off and on with no frame between, on top of the walker's own return: still a single
    // enter.
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(Heard("zone"), ElementsAre("enter walker"));

    walker.SetPosition({5, 0, 0});
    RunFrames();
    EXPECT_THAT(Heard("zone"), ElementsAre("exit walker"));
    // Three enters against one exit, since the two overlaps that ended by switching off went
    // unannounced.
    EXPECT_THAT(Heard("walker"), ElementsAre("enter zone", "enter zone", "enter zone", "exit zone"));
}

TEST_F(TriggerTest, TwoWhoEnterTogetherAreBothReportedAndLeaveOneByOne) {
    Zone();
    SceneObject& first = Walker("first", {5, 0, 0});
    SceneObject& second = Walker("second", {-5, 0, 0});
    RunFrames();
    // Both are moved before the same frame, so which of them is reported first is left open.
    first.SetPosition({0.5, 0, 0});
    second.SetPosition({-0.5, 0, 0});
    RunFrames();
    EXPECT_THAT(Heard("zone"), UnorderedElementsAre("enter first", "enter second"));

    second.SetPosition({-5, 0, 0});
    RunFrames();
    // Destroying someone inside is silent, as disabling is; only the exit of the second is heard.
    DestroyImmediate(first);
    RunFrames();
    EXPECT_THAT(Heard("zone"), ElementsAre("exit second"));
    EXPECT_THAT(Heard("second"), ElementsAre("enter zone", "exit zone"));
}

TEST_F(TriggerTest, AnOverlapIsFoundAgainWhicheverSideMovesOrChanges) {
    SceneObject& zone = Zone();
    SceneObject& walker = Walker("walker", {}, false);
    SceneObject& other = Zone("other");
    other.AddComponent<Rigidbody>();
    other.SetPosition({10, 0, 0});
    // The steps build on one another, so their order matters. Losing the body ends an overlap with
    // an exit, unlike disabling a collider. Empty steps check that an overlap that goes on is not
    // reported again.
    const struct {
        std::function<void()> change;
        std::vector<std::string> heard;
    } steps[] = {
        {[] {}, {}},
        {[&] { walker.AddComponent<Rigidbody>(); }, {"enter walker"}},
        {[] {}, {}},
        {[&] {
             zone.SetPosition({5, 0, 0});
         },
         {"exit walker"}},
        {[&] {
             zone.SetPosition({0, 1, 0});
         },
         {"enter walker"}},
        {[&] { walker.Require<Rigidbody>().SetEnabled(false); }, {"exit walker"}},
        {[&] {
             other.SetPosition({1, 0, 0});
         },
         {"enter other"}},
        {[&] { walker.Require<Rigidbody>().SetEnabled(true); }, {"enter walker"}},
        {[&] { other.Require<Rigidbody>().SetEnabled(false); }, {"exit other"}},
        {[] {}, {}},
    };
    for (const auto& step : steps) {
        step.change();
        // Two frames, so that a change reported twice would be caught.
        RunFrames(2);
        EXPECT_EQ(Heard("zone"), step.heard) << &step - steps;
    }
}

TEST_F(TriggerTest, ShapesOverlapWhereTheirSurfacesMeet) {
    // A trigger at the origin, and something with a body that touches it at `touching` and not at `apart`: a ball of
    // radius 0.5 or a cube of 1 m turned 45 degrees about y or z.
    const struct {
        std::string_view trigger, mover;
        Vec3 touching, apart;
    } cases[] = {
        {"sphere", "ball", {1.45, 0, 0}, {1.55, 0, 0}},
        {"sphere", "ball", {1, 1, 0}, {1.1, 1.1, 0}},
        {"capsule", "ball", {0, 2.45, 0}, {0, 2.55, 0}},
        {"capsule", "ball", {1.45, 0.9, 0}, {1.55, 0.9, 0}},
        {"capsule", "ball", {1.2, 1.8, 0}, {1.3, 1.8, 0}},
        {"box", "ball", {1.45, 0.3, -0.6}, {1.55, 0.3, -0.6}},
        {"box", "ball", {1.3, 1.3, 0}, {1.4, 1.4, 0}},
        {"turned box", "ball", {1.8, 0, 0}, {1.95, 0, 0}},
        {"box", "turned cube", {1.65, 0, 0}, {1.75, 0, 0}},
        {"turned box", "tilted cube", {2.07, 0, 0}, {2.17, 0, 0}},
        {"sphere", "tilted cube", {1.65, 0, 0}, {1.75, 0, 0}},
    };
    // The turned box and the tilted cube meet edge to edge at 1.41 + 0.71 = 2.12. The edges cross
    // at right angles, so at 2.17 no face direction of either box shows the gap, only the
    // direction square to both edges.
    for (const auto& given : cases) {
        SceneObject& volume = SceneObject::Create("volume");
        if (given.trigger == "sphere")
            volume.AddComponent<SphereCollider>(Vec3(0), 1.f, true);
        else if (given.trigger == "capsule")
            volume.AddComponent<CapsuleCollider>(CapsuleShape{.radius = 1, .height = 4}, true);
        else
            volume.AddComponent<BoxCollider>(Bounds::FromCenter({}, Vec3(2)), true);
        if (given.trigger == "turned box")
            volume.SetEulerAngles({0, 45, 0});

        SceneObject& mover = Listening(SceneObject::Create("mover"));
        mover.AddComponent<Rigidbody>();
        if (given.mover == "ball")
            mover.AddComponent<SphereCollider>(Vec3(0), 0.5f);
        else
            mover.AddComponent<BoxCollider>();
        mover.SetEulerAngles(given.mover == "turned cube" ? Vec3(0, 45, 0) : Vec3(0, 0, 45));
        // From apart to touching and back gives one enter and one exit; an overlap found too early
        // or lost too late would break the pair.
        for (Vec3 place : {given.apart, given.touching, given.apart}) {
            mover.SetPosition(place);
            RunFrames();
        }
        EXPECT_THAT(Heard("mover"), ElementsAre("enter volume", "exit volume"))
            << given.trigger << " " << given.mover << " " << given.touching.x;
        DestroyImmediate(volume);
        DestroyImmediate(mover);
    }
}

TEST_F(TriggerTest, ScaleGrowsRoundVolumesByTheirLargestScale) {
    SceneObject& volume = SceneObject::Create("volume");
    // Its end comes to x = 3: were the whole length doubled, it would reach 4 and meet the walker
    // at 3.5. Were the radius halved along z, the walker at 1.2 would be out of reach, as 0.5 +
    // 0.3 = 0.8.
    volume.AddComponent<CapsuleCollider>(CapsuleShape{.radius = 1, .height = 4, .axis = Axis::X}, true);
    volume.SetLocalScale({2, 1, 0.5});
    Walker("inside", {3, 0, 0});
    Walker("beside", {0, 0, 1.2});
    Walker("outside", {3.5, 0, 0});
    RunFrames();
    EXPECT_THAT(Heard("inside"), ElementsAre("enter volume"));
    EXPECT_THAT(Heard("beside"), ElementsAre("enter volume"));
    EXPECT_THAT(Heard("outside"), IsEmpty());
}

TEST_F(TriggerTest, RaysPassThroughTriggersUnlessTheyAskForThem) {
    Zone();
    SceneObject& wall = SceneObject::Create("wall");
    wall.SetPosition({0, 0, 5});
    wall.AddComponent<BoxCollider>();
    // Crosses the zone, from z = -1 to 1, before it comes to the wall.
    const Ray ray{{0, 0, -10}, axis::Forward};

    EXPECT_EQ(&Physics::Raycast(ray).Object(), &wall);
    EXPECT_EQ(Physics::Raycast(ray, Infinity, LayerMask::All(), QueryTriggers::Hit).Object().Name(), "zone");
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
    EXPECT_EQ(Physics::RaycastAll(ray, Infinity, LayerMask::All(), QueryTriggers::Hit).size(), 2u);
    // The small box lies inside the zone, where an overlap query also leaves triggers out unless
    // asked.
    EXPECT_THAT(Physics::OverlapBox({}, Vec3(0.1)), IsEmpty());
    EXPECT_EQ(Physics::OverlapBox({}, Vec3(0.1), {}, LayerMask::All(), QueryTriggers::Hit).size(), 1u);
    const RaycastCommand command{ray, Infinity, LayerMask::All(), QueryTriggers::Hit};
    // A batch takes the setting from each command.
    EXPECT_EQ(Physics::RaycastBatch({&command, 1})[0].Object().Name(), "zone");
}

TEST_F(TriggerTest, RaysMeetSpheresAndCapsulesOnTheirSurfaceFromOutsideOnly) {
    SceneObject& ball = SceneObject::Create("ball");
    ball.SetPosition({0, 0, 10});
    ball.AddComponent<SphereCollider>(Vec3(0), 2.f);
    SceneObject& pill = Spawn(R"({"position": [10, 0, 0],
                                  "CapsuleCollider": {"radius": 1, "height": 6, "axis": "Z", "isTrigger": true}})");
    // The surfaces are drawn with flat faces.
    constexpr float Tolerance = 0.05f;

    EXPECT_NEAR(Physics::Raycast({{0, 0, 0}, axis::Forward}).distance, 8, 2 * Tolerance);
    // At height 1.5 the surface of the ball is sqrt(4 - 2.25) = 1.32 before its centre, at z =
    // 8.68.
    EXPECT_NEAR(Physics::Raycast({{0, 1.5, 0}, axis::Forward}).point.z, 10 - std::sqrt(4 - 1.5f * 1.5f), Tolerance);
    // Starts at the centre, from where only the inner side could be met.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, axis::Forward}));

    const auto hit = [](Ray ray) { return Physics::Raycast(ray, Infinity, LayerMask::All(), QueryTriggers::Hit); };
    // The height includes the round ends: the pill reaches from z = -3 to 3, so a ray from -10
    // travels 7.
    EXPECT_NEAR(hit({{10, 0, -10}, axis::Forward}).distance, 7, Tolerance);
    EXPECT_NEAR(hit({{10, 10, 2}, axis::Down}).distance, 9, Tolerance);
    // Beyond the end at z = 3, so it falls past.
    EXPECT_FALSE(hit({{10, 10, 4.1}, axis::Down}));
    EXPECT_TRUE(pill.Require<CapsuleCollider>().IsTrigger());
}

}  // namespace
}  // namespace plinth
