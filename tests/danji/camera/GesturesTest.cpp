/*
 * Checks how touches move the camera in the complex view, the building view, inside a flat and
 * over its plan. The fixture flies in first, so every test starts in the settled complex view.
 * Gestures are posted through the helpers of CameraTest, and the tests then read yaw, pitch,
 * radius, pivot or projected points. Many expectations are taken at once after a gesture and again
 * some time later, because a flick glides on and a pinch past the nearest distance springs back.
 */
#include "tests/danji/camera/CameraTest.h"

namespace plinth::danji {
namespace {

class CameraGestures : public CameraTest {
protected:
    CameraGestures() { OpenComplex(); }

    // DeltaAngle from 0 gives a signed angle, so a pitch of 20 degrees upwards reads -20 and not
    // 340.
    float Yaw() const { return DeltaAngle(0, camera->EulerAngles().y); }
    float Pitch() const { return DeltaAngle(0, camera->EulerAngles().x); }
};

TEST_F(CameraGestures, OneFingerOrbitsByFramesWithinTheElevationLimits) {
    // The two drags cover 4 and 40 pixels a frame, yet each of their ten moves turns by the same
    // 0.06 rad, together 0.6 rad or about 34.4 degrees.
    Drag({20, 0}, 5);
    Drag({200, 0}, 5);
    EXPECT_NEAR(Yaw(), 10 * 0.06f * Rad2Deg, 0.01f);

    Drag({0, -300}, 30);
    EXPECT_NEAR(Pitch(), 72, 0.01f);
    Drag({0, 300}, 30);
    EXPECT_NEAR(Pitch(), 18.95f, 0.1f);
    // The low limit gives a little: the pitch reaches about 18.95 degrees under the finger and
    // then rises by more than 0.03 rad, about 1.7 degrees.
    RunSeconds(2);
    EXPECT_GT(Pitch(), 18.94f + 0.03f * Rad2Deg);
}

TEST_F(CameraGestures, ACanceledFingerStopsTurning) {
    Swipe({{{100, 400}, {200, 400}}}, 2, TouchPhase::Canceled);
    RunFrames(10);
    EXPECT_NEAR(Yaw(), 2 * 0.06f * Rad2Deg, 0.01f);
}

TEST_F(CameraGestures, AFastReleaseTurnsOnForAMomentAndAFingerCatchesIt) {
    const Vec3 pivot = camera->Pivot();
    const auto glide = [&](float pixels) {
        const float yaw = Yaw();
        Drag({pixels, 0});
        RunSeconds(2);
        // Takes off the 0.6 rad that the drag's ten moves turn by themselves, so what remains is
        // the glide after release.
        return DeltaAngle(yaw, Yaw()) - 10 * 0.06f * Rad2Deg;
    };
    EXPECT_NEAR(glide(400), 0, 0.01f) << "40 pixels a frame are no flick";
    // These are 60 and 120 pixels a frame, against 40 in the drag above that must not glide.
    const float fast = glide(600), faster = glide(1200);
    EXPECT_GT(fast, 0.5f);
    EXPECT_GT(faster, fast + 0.5f);
    EXPECT_THAT(camera->Pivot(), IsNear(pivot, 0.001f));

    Drag({1200, 0});
    RunFrames(3);
    const float yaw = Yaw();
    Service<Input>().Post(TouchEvent{0, TouchPhase::Began, {100, 100}});
    RunFrames();
    const float caught = Yaw();
    Service<Input>().Post(TouchEvent{0, TouchPhase::Ended, {100, 100}});
    RunFrames(10);
    // The camera was still turning in the frame in which the finger landed; from then on it must
    // stand still, even after the finger lifts.
    EXPECT_GT(DeltaAngle(yaw, caught), 0.1f);
    EXPECT_NEAR(Yaw(), caught, 0.001f);
}

TEST_F(CameraGestures, APinchGivesALittleAtTheNearestDistanceAndSpringsBack) {
    Pinch(50, 500);
    // The nearest distance is 150, but while pinched the radius may go down to 120. After 0.15 s
    // it is on its way back, and after 0.35 s it has returned.
    EXPECT_NEAR(Radius(), 120, 0.01f);
    RunSeconds(0.15f);
    EXPECT_GT(Radius(), 125);
    EXPECT_LT(Radius(), 145);
    RunSeconds(0.2f);
    EXPECT_NEAR(Radius(), 150, 0.01f);
}

TEST_F(CameraGestures, APinchZoomsOnThePointBetweenTheFingersAndStopsAtTheLimits) {
    const Vec2 at(330, 800);
    const Ray ray = camera->GetCamera().ScreenRay(at);
    // The land point under the pinch's centre, taken before zooming. Zooming on it means that it
    // still projects to within 2 pixels of the same place afterwards.
    const Vec3 ground = ray.At(*Plane::Through({0, 5, 0}, axis::Up).Raycast(ray));
    Pinch(100, 200, at);
    // The gap grows by 100 pixels and the radius falls from 400 to 300.
    EXPECT_NEAR(Radius(), 300, 0.01f);
    EXPECT_NEAR(Pitch(), 50, 0.01f);
    EXPECT_LT(Distance(Vec2(camera->GetCamera().WorldToScreen(ground)), at), 2);

    Pinch(50, 500);
    RunSeconds(0.4f);
    EXPECT_NEAR(Radius(), 150, 0.01f);
    Pinch(500, 50);
    EXPECT_NEAR(Radius(), 400, 0.01f);
}

TEST_F(CameraGestures, TheGroundFollowsTwoFingersThatTwistOrPan) {
    // The line between the fingers turns from (200, 0) to (200, 80), and atan(80 / 200) is 21.8
    // degrees. Their midpoint stays put, so this does not pan.
    Swipe({{{170, 480}, {170, 440}}, {{370, 480}, {370, 520}}});
    EXPECT_NEAR(Yaw(), 21.8f, 0.1f);

    const Vec3 before = camera->Pivot();
    // Tells how far right of the screen's middle the old pivot has moved. Fingers that travel 100
    // pixels shift it by 150.
    const auto shift = [&] { return camera->GetCamera().WorldToScreen(before).x - 270; };
    Swipe({{{100, 480}, {200, 480}}, {{200, 480}, {300, 480}}});
    RunSeconds(1);
    EXPECT_NEAR(shift(), 150, 1);

    Swipe({{{100, 480}, {200, 480}}, {{200, 480}, {300, 480}}}, 2);
    RunSeconds(1);
    EXPECT_NEAR(shift(), 300, 1) << "a fast release does not glide on";
    EXPECT_NEAR(Yaw(), 21.8f, 0.1f);

    // No time passes between this flick and the pan, so a glide left running would add to the
    // shift.
    Drag({-1200, 0});
    const Vec3 flicked = camera->Pivot();
    Swipe({{{100, 480}, {200, 480}}, {{200, 480}, {300, 480}}});
    RunSeconds(1);
    EXPECT_NEAR(camera->GetCamera().WorldToScreen(flicked).x - 270, 150, 1)
        << "nor does a flick carry over into the next pan";
}

TEST_F(CameraGestures, ASecondFingerThatLandsLateMovesNothingUntilAFingerIsLifted) {
    const Vec3 pivot = camera->Pivot();
    const float yaw = Yaw();
    const auto post = [](int finger, TouchPhase phase, Vec2 at) {
        Service<Input>().Post(TouchEvent{finger, phase, at});
    };
    post(0, TouchPhase::Began, {170, 480});
    RunFrames();
    // Lands a frame after the first finger, unlike in Swipe, where fingers land together.
    post(1, TouchPhase::Began, {370, 480});
    RunFrames();
    for (int move = 1; move <= 10; move++) {
        post(0, TouchPhase::Moved, {170.f + 10 * float(move), 480});
        post(1, TouchPhase::Moved, {370.f + 10 * float(move), 480});
        RunFrames();
    }
    EXPECT_THAT(camera->Pivot(), IsNear(pivot, 0.001f));
    EXPECT_NEAR(Yaw(), yaw, 0.01f);

    post(1, TouchPhase::Ended, {470, 480});
    RunFrames();
    post(0, TouchPhase::Moved, {290, 480});
    RunFrames();
    // With one finger left, a single move counts as one orbit step again.
    EXPECT_NEAR(std::abs(DeltaAngle(yaw, Yaw())), 0.06f * Rad2Deg, 0.01f);
}

TEST_F(CameraGestures, AForcedPivotCallsBackOnceOnArrival) {
    int calls = 0;
    camera->ForcePivotTo({200, 0, -100}, [&] { calls++; });
    RunSeconds(3);
    EXPECT_EQ(calls, 1);
    // The height is left out of the comparison, as the target's y of 0 is not where the pivot ends
    // up.
    EXPECT_THAT(WithY(camera->Pivot(), 0), IsNear(Vec3(200, 0, -100), 0.01f));
}

TEST_F(CameraGestures, TheBuildingViewStaysInFrontOfAFacade) {
    // Leaves the radius short of its limit and still springing back when the change to the
    // building begins.
    Pinch(50, 500);
    OpenTower();
    RunSeconds(1);
    EXPECT_NEAR(Radius(), 110, 0.01f) << "the pinch that ended at the limit leaves no trace";

    for (int swipe = 0; swipe < 3; swipe++)
        Drag({0, -400});
    // The tower's centre is at y 55 and half its height is 50, so the pivot may range from 15 to
    // 130, which is 25 m above the roof.
    EXPECT_FLOAT_EQ(camera->Pivot().y, 55 + 1.5f * 50);
    for (int swipe = 0; swipe < 5; swipe++)
        Drag({0, 400});
    EXPECT_FLOAT_EQ(camera->Pivot().y, 55 - 0.8f * 50) << "from above the roof too";

    Drag({200, 0});
    RunSeconds(0.5);
    EXPECT_THAT(camera->Forward(), IsNear(axis::Left, 1e-3f));
    // One sideways drag ends squarely in front of the next face, here the east one at x = 60, with
    // the distance of 110 kept.
    EXPECT_NEAR(camera->Position().x, Tower.max.x + 110, 0.01f);

    Pinch(50, 500);
    EXPECT_NEAR(Radius(), 35, 0.01f) << "with less room to give";
    RunSeconds(0.4f);
    EXPECT_NEAR(Radius(), 50, 0.01f);
    Pinch(500, 50);
    EXPECT_NEAR(Radius(), 200, 0.01f);
    Swipe({{{100, 300}, {100, 500}}, {{200, 300}, {200, 500}}});
    EXPECT_NEAR(Radius(), 200, 0.01f);

    camera->DongViewMoveTo({30, 80, 31}, axis::Forward);
    RunSeconds(0.4);
    EXPECT_FALSE(camera->IsDongViewMoveInterp());
    // Distance counts from the facade and not from the given point: z = 30 - 200 = -170, although
    // the point lies at z 31.
    EXPECT_THAT(WithY(camera->Position(), 0), IsNear(Vec3(30, 0, -170), 0.01f));
}

TEST_F(CameraGestures, InsideOneLooksAroundAndThePlanPansAndZooms) {
    OpenTower();
    EnterFlat();
    Arrive(WindowView);
    Drag({0, 450});
    EXPECT_NEAR(Pitch(), 20, 0.01f);
    Drag({0, -450});
    EXPECT_NEAR(Pitch(), -20, 0.01f);

    const float depth = camera->Position().z;
    Pinch(100, 300);
    EXPECT_LT(camera->Position().z, depth - 0.05f);

    camera->FocusHoDetail(Flat, true);
    // Refused while the camera is still on its way to the plan, and likewise below while a zoom is
    // running.
    EXPECT_FALSE(camera->ChangeHoDetailZoomState(true));
    Arrive(HoDetail);
    const float height = Radius();
    for (int swipe = 0; swipe < 5; swipe++)
        Drag({250, 0});
    // Dragging on and on stops at the flat's edge: x must lie between 29.99 and 30.21.
    EXPECT_NEAR(camera->Position().x, Flat.min.x + 0.1f, 0.11f);

    EXPECT_TRUE(camera->ChangeHoDetailZoomState(true));
    EXPECT_FALSE(camera->ChangeHoDetailZoomState(false));
    RunSeconds(1.1);
    EXPECT_NEAR(camera->Position().y - camera->Pivot().y, height / 2, 0.01f);
}

}  // namespace
}  // namespace plinth::danji
