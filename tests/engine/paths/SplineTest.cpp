/*
 * Builds splines from a few nodes and checks the marks they spawn and the shape of the curve.
 * MakeSpline sets up a path object with its template, timing and end action. The tests then run
 * the simulated clock and compare positions with delay and speed, or measure the curve directly
 * through Length and PointAt. Refs to marks show whether they were destroyed.
 */
#include "engine/paths/Spline.h"

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

class SplineTest : public EngineTest {
protected:
    /// A spline through `nodes`, spawning a small mark.
    Spline& MakeSpline(std::initializer_list<Vec3> nodes, float delay, float speed, SplineEndAction end) {
        SceneObject& path = SceneObject::Create("SplinePath");
        Spline& spline = path.AddComponent<Spline>();
        spline.DraggableTemplate = SceneObject::Create("Mark");
        spline.SpawnDelay = delay;
        spline.MoveSpeed = speed;
        spline.DraggableSplineEndAction = end;
        for (Vec3 node : nodes)
            spline.AddNode().SetPosition(node);
        return spline;
    }
};

TEST_F(SplineTest, MarksSpawnSpawnDelayApartAndMoveAtMoveSpeed) {
    Spline& spline = MakeSpline({{0, 0, 0}, {20, 0, 0}}, 1, 2, SplineEndAction::Destroy);
    EXPECT_EQ(spline.Object().FindChild("Spline1/Handle2")->Name(), "Handle2");
    EXPECT_FLOAT_EQ(spline.Length(), 20);

    // Marks are spawned at 0, 1 and 2 s. After 2.5 s at 2 m/s they stand near x = 5, 3 and 1.
    RunSeconds(2.5);
    const std::vector<Ref<SceneObject>> marks = spline.Marks();
    ASSERT_EQ(marks.size(), 3u);
    const float lead = marks[0]->Position().x;
    EXPECT_NEAR(lead, 5, 0.1f);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // The gap is delay times speed, 2 m, and is held far more tightly than the lead's own
        // place, which depends on how many frames have run.
        EXPECT_NEAR(marks[i]->Position().x, lead - 2 * float(i), 1e-4f);
        EXPECT_TRUE(marks[i]->Parent() == spline.Object());
        EXPECT_GT(Dot(marks[i]->Forward(), axis::Right), 0.9999f);
    }
}

TEST_F(SplineTest, AMarkAtTheEndIsDestroyedOrGoesRoundAgain) {
    for (SplineEndAction end : {SplineEndAction::Destroy, SplineEndAction::Respawn}) {
        Spline& spline = MakeSpline({{0, 0, 0}, {5, 0, 0}}, 1, 2, end);
        RunFrames();
        // The first mark is there after a single frame, not one delay later. The Ref tells
        // afterwards whether it was destroyed or sent round.
        const Ref<SceneObject> first = spline.Marks().front();
        RunSeconds(5.25);

        // Each takes 2.5 s to the end: three are on their way, or the three spawned before the first came round.
        const std::vector<Ref<SceneObject>> marks = spline.Marks();
        EXPECT_EQ(marks.size(), 3u);
        if (end == SplineEndAction::Destroy) {
            EXPECT_FALSE(first);
        } else {
            ASSERT_TRUE(first && first == marks.front());
            // The first mark has gone 10.5 m along a 5 m path, so it is at 0.5 on its third pass.
            // The others have gone 8.5 and 6.5 m and stand at 3.5 and 1.5, still 2 m apart.
            EXPECT_NEAR(marks[0]->Position().x, std::fmod(5.25f * 2, 5), 0.1f);
            EXPECT_NEAR(marks[1]->Position().x - marks[2]->Position().x, 2, 1e-3f);
        }
        for (const auto& mark : marks)
            EXPECT_TRUE(mark->Position().x >= 0 && mark->Position().x <= 5);
        Destroy(spline.Object());
        RunFrames();
    }
}

TEST_F(SplineTest, TheCurveRunsSmoothlyThroughItsNodesOrBendsToItsHandles) {
    Spline& corner = MakeSpline({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}}, 1, 1, SplineEndAction::Destroy);
    const float length = corner.Length();
    // The two straight legs add up to 10 m, so a curve through the nodes must be longer, but it
    // may not swing out far.
    EXPECT_TRUE(length > 10 && length < 10.5f) << length;
    EXPECT_EQ(corner.PointAt(0), Vec3(0));
    EXPECT_EQ(corner.PointAt(length), Vec3(5, 0, 5));
    float nearest = Infinity, atNode = 0;
    // Walks the curve in 1 cm steps to find how far along it passes the middle node.
    for (float d = 0; d < length; d += 0.01f)
        if (const float gap = Distance(corner.PointAt(d), {5, 0, 0}); gap < nearest)
            nearest = gap, atNode = d;
    EXPECT_LT(nearest, 5e-3f);
    const Vec3 in = corner.PointAt(atNode) - corner.PointAt(atNode - 0.1f);
    const Vec3 out = corner.PointAt(atNode + 0.1f) - corner.PointAt(atNode);
    // The legs meet at 90 degrees; a curve with a sharp corner there would show all of it between
    // these two short steps.
    EXPECT_LT(Angle(in, out), 15);

    Spline& arch = MakeSpline({{0, 0, 0}, {10, 0, 0}}, 1, 1, SplineEndAction::Destroy);
    arch.Segments[0]->Require("Handle2").SetPosition({0, 0, 5});
    arch.Segments[1]->Require("Handle1").SetPosition({10, 0, 5});
    // With both inner control points at z = 5 and the ends at 0, a cubic Bézier curve reaches 3/4
    // of 5 = 3.75 in the middle. The arch is symmetric, so half its length is also its midpoint.
    EXPECT_NEAR(arch.PointAt(arch.Length() / 2).z, 3.75f, 1e-3f);
}

TEST_F(SplineTest, MarksGoWithTheSpline) {
    Spline& spline = MakeSpline({{0, 0, 0}, {10, 0, 0}}, 0.5f, 1, SplineEndAction::Respawn);
    RunSeconds(2);
    const std::vector<Ref<SceneObject>> marks = spline.Marks();
    // Spawned at 0, 0.5, 1 and 1.5 s. The first has gone only about 2 of the 10 m, so none has
    // come round yet.
    ASSERT_EQ(marks.size(), 4u);
    Destroy(spline.Object());
    RunFrames();
    for (const auto& mark : marks)
        EXPECT_FALSE(mark);

    Spline& other = MakeSpline({{0, 0, 0}, {10, 0, 0}}, 0.5f, 1, SplineEndAction::Respawn);
    RunSeconds(1);
    const Ref<SceneObject> mark = other.Marks().front();
    // Removes only the component and leaves the path object in place, so the marks must go because
    // of the spline and not because their parent did.
    Destroy(Ref<Component>(other));
    RunFrames();
    EXPECT_FALSE(mark);
}

}  // namespace
}  // namespace plinth
