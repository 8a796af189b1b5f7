/*
 * Plays mouse gestures through MouseFingers, which passes them to the module as touches, and
 * measures how the camera's pivot, heading and distance answer. A gesture moves the pointer into
 * place, acts, and then runs a dozen frames so that its effect has played out before anything is
 * measured. The same gestures are tried in the complex and in a building, where one finger does
 * different things.
 */
#include "danji/camera/DanjiCameraController.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "hosts/desktop/MouseFingers.h"
#include "tests/scenarios/Viewer.h"

namespace plinth::danji {
namespace {

using enum DanjiCameraState;
using Grip = host::MouseFingers::Grip;

class Steering : public Viewer {
protected:
    static DanjiCameraController& Camera() { return *Service<Scenes>().FindComponent<DanjiCameraController>(); }
    static float Radius() { return Distance(Camera().Position(), Camera().Pivot()); }

    // The mouse steps before the app's frame, so the touches it produces are there for that frame
    // to handle.
    void MouseFrames(int count) {
        for (int frame = 0; frame < count; frame++) {
            mouse.Step();
            Frames(1);
        }
    }

    void Wheel(float notches) {
        mouse.Move(pointer);
        mouse.Pinch(notches);
        MouseFrames(12);
    }

    void Drag(Grip grip, Vec2 by) {
        mouse.Move(pointer);
        mouse.Press(grip);
        // The way is covered in ten equal moves, a frame apart: {40, 0} advances by 4 at a time.
        // The last move gets a frame of its own after the loop, so the full distance is seen while
        // the grip still holds.
        for (int step = 1; step <= 10; step++) {
            MouseFrames(1);
            mouse.Move(pointer + by * float(step) / 10.f);
        }
        MouseFrames(1);
        mouse.Release(grip);
        MouseFrames(12);
    }

    // Clear of titles and controls.
    const Vec2 pointer{270, 620};
    host::MouseFingers mouse{[this](int finger, plinth_touch_phase phase, Vec2 position) {
        plinth_touch(Drive().App().Module(), finger, phase, position.x, position.y);
    }};
};

TEST_F(Steering, TheOpeningViewShowsEveryBuildingOfTheShowcase) {
    Launch();
    WaitText("단지를 불러오고 있어요");
    WaitFor(DanjiView);
    Seconds(1);
    for (int number = 101; number <= 108; number++)
        EXPECT_THAT(VisibleTexts(), testing::Contains(fmt::format("{}동", number)));
}

TEST_F(Steering, TheMouseTurnsZoomsAndPansTheComplexAndABuilding) {
    Launch({.danjiId = "1003"});
    WaitFor(DanjiView);
    float radius = Radius();
    Wheel(1);
    EXPECT_LT(Radius(), radius - 30);
    Wheel(-1);
    // One notch out must undo one notch in.
    EXPECT_NEAR(Radius(), radius, 0.1f);

    const Vec3 pivot = Camera().Pivot();
    Drag(Grip::Two, {40, 0});
    // The pivot moves against the fingers: dragging to the right sends it towards negative x.
    EXPECT_LT(Camera().Pivot().x, pivot.x - 10);
    Drag(Grip::One, {60, 0});
    EXPECT_NEAR(Camera().EulerAngles().y, 34.4f, 0.1f);

    TapText("101동");
    WaitFor(DongView);
    // Measured anew, because the building is viewed from a distance of its own.
    radius = Radius();
    Wheel(1);
    EXPECT_LT(Radius(), radius - 5);
    const Vec3 facade = Camera().Pivot();
    Drag(Grip::One, {0, 60});
    EXPECT_GT(Camera().Pivot().y, facade.y + 2);
    Drag(Grip::One, {60, 0});
    // Height is left out, so only the sideways movement of the pivot counts.
    EXPECT_GT(Distance(XZ(Camera().Pivot()), XZ(facade)), 2);
    EXPECT_EQ(Camera().GetState(), DongView);
}

}  // namespace
}  // namespace plinth::danji
