/*
 * Checks walking through a flat, both by taps on the screen and with TourWalker alone. The fixture
 * adds a floor and a wall, then flies the whole way in to the window view. BeginTour creates the
 * controller, hands the camera a pointer to it and runs it in each animation frame.
 */
#include "danji/camera/DanjiHoTourController.h"
#include "danji/camera/tour/DanjiHoTourGuides.h"
#include "danji/camera/tour/TourWalker.h"
#include "engine/scene/Scenes.h"
#include "tests/danji/camera/CameraTest.h"

namespace plinth::danji {
namespace {

/// Standing at (36, 52, 31.9) and facing south, with a wall 1 m to the right and the floor's end 1.9 m ahead.
class Tour : public CameraTest {
protected:
    Tour() {
        AddBox({Flat.min, WithY(Flat.max, 50.1f)}, DanjiLayer::HoModel);
        AddBox({{34.8f, 50, 30}, {35, 53, 45}}, DanjiLayer::HoModel);
        OpenComplex();
        OpenTower();
        EnterFlat();
        Arrive(WindowView);
    }

    void BeginTour() {
        tour.emplace(camera->GetCamera(), input, 1);
        camera->SetDanjiHoTourController(&*tour);
        Engine::Current().On(FramePhase::Animation).Add(&*tour, [this] { tour->Do(true); });
        RunFrames();
    }

    /// How far the eye moves for it.
    Vec3 Tap(Vec2 position, Vec2 wander = {}) {
        const Vec3 before = camera->Position();
        Swipe({{position, position + wander}}, 1);
        RunSeconds(1);
        return camera->Position() - before;
    }

    std::optional<DanjiHoTourController> tour;
};

TEST_F(Tour, ATapStridesByItsZoneUnlessTheWayIsBlocked) {
    BeginTour();
    // Order matters, as every tap starts where the last one ended. At x = 36 the wall at x = 35 is
    // nearer than a stride of 1.5 m, so the first tap to the right is blocked. The second moves to
    // x = 37.5, which leaves 2.5 m, so the same tap succeeds at the end.
    const std::pair<Vec2, Vec3> taps[] = {
        {{500, 700}, {0, 0, 0}},     {{40, 700}, {1.5f, 0, 0}},   {{270, 50}, {0, 0, 1.5f}},
        {{270, 700}, {0, 0, -1.5f}}, {{500, 700}, {-1.5f, 0, 0}},
    };
    for (const auto& [position, stride] : taps)
        EXPECT_THAT(Tap(position), IsNear(stride, 1e-3f)) << position.x << ", " << position.y;
    // A finger that wanders 60 pixels is not a tap.
    EXPECT_EQ(Tap({270, 700}, {60, 0}), Vec3(0));
}

TEST_F(Tour, AnArrowStridesOnceAndTheGuidesGoWithTheTour) {
    BeginTour();
    const Ref<SceneObject> guides = Service<Scenes>().FindComponent<DanjiHoTourGuides>()->Object();
    const Vec3 arrow = guides->Require("Arrows/Left/Button").Position();
    // One stride of 1.5 m, not two, although the arrow lies over a tap zone.
    EXPECT_THAT(Tap(camera->GetCamera().WorldToScreen(arrow)), IsNear(Vec3(1.5f, 0, 0), 1e-3f));

    // The camera lets go of the controller before it is destroyed, since it was given a plain
    // pointer.
    camera->SetDanjiHoTourController(nullptr);
    tour.reset();
    RunFrames();
    EXPECT_FALSE(guides);
    EXPECT_EQ(camera->GetCamera().lens.nearClip, 0.3f);
}

TEST_F(Tour, StridesEndBeforeWallsAndAboveTheFloor) {
    TourWalker walker(camera->GetCamera(), 1);
    const auto walkThrice = [&](Vec3 direction) {
        for (int stride = 0; stride < 3; stride++)
            for (walker.Move(direction); walker.IsMoving();)
                camera->Object().SetPosition(walker.NextPosition());
        return camera->Position();
    };
    // Two full strides from z = 31.9 would end at 28.9, beyond the floor's edge at 30, so the walk
    // is cut short just before it. Sideways it halts 0.15 m from the wall.
    EXPECT_NEAR(walkThrice(axis::Back).z, 30.05f, 0.06f);
    EXPECT_NEAR(walkThrice(axis::Left).x, 35.15f, 1e-3f);
}

}  // namespace
}  // namespace plinth::danji
