/*
 * Checks an orbit camera rig that turns, tilts, zooms and pans a model in response to drags, zoom
 * steps and timed moves. Yaw and pitch sit on nested objects beneath an offset whose z is the
 * viewing distance. Drags are passed straight to UpdateController and act at once, while zoom
 * steps, the top view and the window dolly need engine time to finish. Two counters record the
 * callbacks, which shows what is reported as movement or as arrival.
 */
#include "modelhouse/viewers/ObjectCameraController.h"

#include "engine/input/Input.h"
#include "modelhouse/ModelhouseComponents.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

class OrbitRig : public EngineTest {
protected:
    OrbitRig() {
        RegisterModelhouseComponents();
        rig = &Spawn(R"({"ObjectCameraController": {
                "objectPosition": "Offset", "rotateXAxis": "Offset/Pitch", "rotateYAxis": "Offset/Pitch/Yaw",
                "xAngleMinMax": [10, 80], "distanceMinMax": [10, 30], "moveBoundary": [2, 1]},
              "children": [{"name": "Offset", "position": [0, 0, 20],
                "children": [{"name": "Pitch", "rotation": [30, 0, 0], "children": [{"name": "Yaw"}]}]}]})")
                   .Require<ObjectCameraController>();
        model = &SceneObject::Create("Model");
        // Puts the model under the yaw object, so it follows both rotations and the offset.
        rig->AttachObjects(model);
        rig->OnMove = [this] { ++moves; };
        rig->OnTopView = [this] { ++topViews; };
    }

    Vec3 Offset() const { return rig->objectPosition->LocalPosition(); }

    void Drag(std::vector<PointerEvent> events) { rig->UpdateController(events); }

    ObjectCameraController* rig = nullptr;
    SceneObject* model = nullptr;
    int moves = 0, topViews = 0;
};

TEST_F(OrbitRig, OneFingerTurnsAndTiltsWithinItsLimitsAndTwoPinchOrPan) {
    EXPECT_EQ(&*model->Parent(), &*rig->rotateYAxis);
    // The rig starts at the far end of its distance range, not at the 20 given in the scene.
    EXPECT_EQ(Offset(), Vec3(0, 0, 30));

    Drag({{.position = {100, 100}, .delta = {20, 15}}});
    // One degree per unit of drag, against its direction: 0 - 20 wraps to 340. Pitch adds the
    // vertical drag, 30 + 15 = 45, and the next drag would reach 145 but stops at 80.
    EXPECT_FLOAT_EQ(rig->YawAngle(), 340);
    EXPECT_FLOAT_EQ(rig->PitchAngle(), 45);
    Drag({{.position = {100, 100}, .delta = {0, 100}}});
    EXPECT_FLOAT_EQ(rig->PitchAngle(), 80);
    EXPECT_EQ(moves, 2);

    // Fingers moving apart bring the model nearer by half the growth of their separation.
    Drag({{.position = {90, 100}, .delta = {-10, 0}}, {.position = {210, 100}, .delta = {10, 0}}});
    // The fingers were at 100 and 200 and are now at 90 and 210, so the gap grows by 20 and the
    // distance drops by 10.
    EXPECT_FLOAT_EQ(Offset().z, 20);
    EXPECT_FLOAT_EQ(rig->PitchAngle(), 80);
    EXPECT_EQ(moves, 2);

    // Together they pan by the first finger, inside the pan box; a finger at rest counts as together.
    Drag({{.position = {150, 100}, .delta = {50, 30}}, {.position = {300, 100}, .delta = {40, 40}}});
    EXPECT_TRUE(Approximately(Offset(), Vec3(0.5f, 0.3f, 20)));
    Drag({{.position = {500, 100}, .delta = {400, 0}}, {.position = {300, 100}, .delta = {0, 0}}});
    // Panning moves 0.01 per unit, so x would become 0.5 + 4 and is held at the boundary of 2.
    EXPECT_TRUE(Approximately(Offset(), Vec3(2, 0.3f, 20)));

    const std::vector<PointerEvent> three(3, {.position = {100, 100}, .delta = {30, 30}});
    Drag(three);
    EXPECT_TRUE(Approximately(Offset(), Vec3(2, 0.3f, 20)));
    EXPECT_FLOAT_EQ(rig->PitchAngle(), 80);
    EXPECT_EQ(moves, 2);
}

TEST_F(OrbitRig, ZoomStepsEaseToWholeLevelsAndAHairOffALevelCountsAsIt) {
    EXPECT_FLOAT_EQ(ZoomLevelOf(30.000002f, 10, 30, 2), 2);
    // (24.9999 - 10) / 20 * 2 is 1.49999, cut to three decimals and not rounded to 1.5.
    EXPECT_FLOAT_EQ(ZoomLevelOf(24.9999f, 10, 30, 2), 1.499f);

    rig->SetZoomLevelRange(2);
    // Levels 0, 1 and 2 lie at distances 10, 20 and 30. Increasing the zoom lowers the level
    // number, and at the far end there is nowhere left to decrease to.
    rig->DecreaseZoomLevel();
    EXPECT_FALSE(rig->IsMoving());
    rig->IncreaseZoomLevel();
    // Ignored because the first step is still running; the level itself already changed when that
    // step began.
    rig->IncreaseZoomLevel();
    EXPECT_EQ(rig->currentZoomLevel, 1);
    RunSeconds(0.3);
    EXPECT_EQ(Offset().z, 20);
    rig->IncreaseZoomLevel();
    RunSeconds(0.3);
    EXPECT_EQ(Offset().z, 10);
    rig->IncreaseZoomLevel();
    EXPECT_FALSE(rig->IsMoving());
    EXPECT_EQ(rig->currentZoomLevel, 0);
}

TEST_F(OrbitRig, TopViewArrivesExactlyAndASecondPressRollsBack) {
    // A pitch of 270 lies outside the 10 to 80 allowed for drags, so the top view is not bound by
    // that range.
    rig->SetTopViewAngle(270, 180);
    Drag({{.position = {100, 100}, .delta = {-37.3f, 0}}});
    const float yaw = rig->YawAngle();

    rig->TopView();
    RunSeconds(0.2);
    rig->TopView();  // Ignored while the move runs.
    RunSeconds(0.4);
    EXPECT_FALSE(rig->IsMoving());
    EXPECT_EQ(rig->PitchAngle(), 270);
    EXPECT_EQ(rig->YawAngle(), 180);
    EXPECT_TRUE(rig->IsTopView());
    EXPECT_EQ(topViews, 1);

    rig->TopView();
    RunSeconds(0.6);
    EXPECT_EQ(rig->PitchAngle(), 30);
    EXPECT_EQ(rig->YawAngle(), yaw);
    EXPECT_FALSE(rig->IsTopView());
    EXPECT_GT(moves, 3);
    // Arrival at the top view is reported, the way back is not.
    EXPECT_EQ(topViews, 1);
}

TEST_F(OrbitRig, ASwitchOffDuringAMoveLeavesItReadyForTheNext) {
    rig->SetZoomLevelRange(2);
    rig->IncreaseZoomLevel();
    RunFrames(2);
    // Switching off mid-move must also clear the moving state, or the TopView call below would be
    // ignored.
    rig->Object().SetActive(false);
    rig->Object().SetActive(true);
    EXPECT_FALSE(rig->IsMoving());

    Drag({{.position = {100, 100}, .delta = {10, 0}}});
    EXPECT_FLOAT_EQ(rig->YawAngle(), 350);
    rig->TopView();
    EXPECT_TRUE(rig->IsMoving());
}

TEST_F(OrbitRig, TheWindowDollyBringsTheModelUpAndPutsItBack) {
    rig->TopView();
    RunFrames(3);
    bool finished = false;
    // Takes over from the top view move still in progress, which therefore never reports its
    // arrival.
    rig->EnterWindowView([&] { finished = true; }, 0.75f);
    RunSeconds(0.6);
    // The dolly goes nearer than the minimum distance of 10 that limits zooming.
    EXPECT_LT(Offset().z, 7);
    EXPECT_FALSE(finished);
    RunSeconds(0.3);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(rig->IsMoving());
    EXPECT_EQ(topViews, 0);
}

}  // namespace
}  // namespace plinth::modelhouse
