/*
 * Puts a guide point into the running tour and checks when it shows and what counts as a click on
 * it. SetUp builds the point from its template, ties it to the tour's stations and scene parts,
 * and adds a GuideHost that feeds it touches every frame. The tests then raise zone, walk and
 * camera events by hand and read the point's active state, or tap the screen and read the click
 * count. The host, the point and the tests share one InputManager.
 */
#include "engine/assets/AssetSource.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "framework/input/InputManager.h"
#include "framework/input/UiHits.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/legacy/ModelhouseFixedCameraZone.h"
#include "modelhouse/legacy/ModelhouseGuidePoint.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "tests/scenarios/TourVisit.h"

namespace plinth {
namespace {

using namespace modelhouse;
using namespace testing;

/// Hands the frame's touches to the guide point's input manager and animates the point, as its owner would.
struct GuideHost : Component {
    void Construct(InputManager& touches, ModelhouseGuidePoint& guided) {
        input = &touches;
        point = guided;
    }
    void Update() override {
        // Touches are handed out before the point is animated, so both belong to the same frame.
        input->Do();
        if (point && point->Object().ActiveSelf())
            point->Do();
    }
    InputManager* input = nullptr;
    Ref<ModelhouseGuidePoint> point;
};

/// A guide point of the lobby, registered on the tour.
class GuidePoint : public TourVisit {
protected:
    void SetUp() override {
        StartWalking();
        manager = &Manager();
        // The stations must have a current zone before the point is built on them.
        WaitUntil([&] { return bool(manager->Stations().CurrentZoneSpot()); }, "the lobby's zone");

        SceneObject& object = Instantiate(BuiltInAssets().Template("modelhouse/GuidePoint.json"));
        // Below the lobby guide's speech bubble, whichever line it says: the bubble takes the touches it lies over.
        object.SetPosition({0, 0, -10});
        point = object.Require<ModelhouseGuidePoint>();
        point->OwnerZone = "Lobby";
        point->Construct(input, manager->Stations(), manager->SceneParts());
        point->Begin();
        point->RegisterEvent([this](ModelhouseGuidePoint&) { ++clicks; });
        // The host sits on an object of its own, so it goes on updating while the point's object
        // is inactive.
        SceneObject::Create("GuideHost").AddComponent<GuideHost>().Construct(input, *point);
        Frames(1);
    }

    void TearDown() override {
        // The callback captures this fixture, so it is taken off before the module is torn down.
        point->UnregisterEvent();
        DestroyModule();
    }

    bool Shown() const { return point->Object().ActiveSelf(); }
    Ref<ModelhouseZoneSpot> Spot(std::string_view name) const { return manager->Stations().GetZoneSpot(name); }
    // An empty name stands for no zone and is raised as null: Zone("", "Lobby") reports an entry
    // into the lobby from nowhere.
    void Zone(std::string_view from, std::string_view to) {
        manager->Stations().OnChangeZone.Raise(from.empty() ? nullptr : Spot(from), to.empty() ? nullptr : Spot(to));
    }
    static void Walk(ModelhousePlayerState from, ModelhousePlayerState to) {
        ModelhouseEventHelper::ChangePlayerState(from, to);
    }

    /// Where the marker's sphere is on screen, counted from the top as the driver counts.
    Vec2 OnScreen() const {
        const Vec3 at =
            manager->SceneParts().ModelhouseCamera()->WorldToScreen(point->Object().Require("geosphere").Position());
        // WorldToScreen counts y from the bottom, so it is flipped: on a screen 960 high, 700
        // becomes 260.
        return {at.x, float(Screen::Height()) - at.y};
    }
    /// Whether a finger there reaches the scene rather than something of the interface.
    static bool Open(Vec2 fromTop) { return !IsBlockedByUI({fromTop.x, float(Screen::Height()) - fromTop.y}); }

    InputManager input;
    ModelhouseManager* manager = nullptr;
    Ref<ModelhouseGuidePoint> point;
    int clicks = 0;
};

TEST_F(GuidePoint, ShowsInItsZoneButNotDuringAWalkOrAFirstPersonView) {
    EXPECT_FALSE(Shown());
    Zone("", "Lobby");
    EXPECT_TRUE(Shown());

    // Zones passed on a walk count when it ends.
    Walk(ModelhousePlayerState::Idle, ModelhousePlayerState::AutoMoving);
    EXPECT_FALSE(Shown());
    Zone("Lobby", "SampleHouse");
    Zone("SampleHouse", "Lobby");
    EXPECT_FALSE(Shown());
    Walk(ModelhousePlayerState::AutoMoving, ModelhousePlayerState::Idle);
    EXPECT_TRUE(Shown());

    SceneObject& booth = SceneObject::Create("Booth");
    ModelhouseFixedCameraZone& inside = SceneObject::Create("Rule", booth).AddComponent<ModelhouseFixedCameraZone>();
    // Set before the rule is announced, so that the event already carries the first-person mode.
    inside.CameraControlProp.UseFirstPersonMode = true;
    ModelhouseEventHelper::AddCameraControlEvent(inside);
    EXPECT_FALSE(Shown());
    ModelhouseEventHelper::RemoveCameraControlEvent(inside);
    EXPECT_TRUE(Shown());

    // Outside its zone the point stays hidden even when a first-person rule ends; leaving that
    // view alone must not bring it back.
    Zone("Lobby", "SampleHouse");
    EXPECT_FALSE(Shown());
    ModelhouseEventHelper::AddCameraControlEvent(inside);
    ModelhouseEventHelper::RemoveCameraControlEvent(inside);
    EXPECT_FALSE(Shown());
}

TEST_F(GuidePoint, ATapOnTheMarkerOrItsButtonCallsBackButADragOntoItDoesNot) {
    Zone("", "Lobby");
    Seconds(0.5);
    Look("guide-point");
    ASSERT_TRUE(Open(OnScreen())) << "the interface lies over the marker";
    Drive().Tap(OnScreen());
    EXPECT_EQ(clicks, 1);

    // The finger goes down 200 to the left and is lifted on the marker, so the count must stay at
    // 1.
    Drive().Drag(OnScreen() + Vec2(-200, 0), OnScreen());
    EXPECT_EQ(clicks, 1);

    // Raises the button's click directly, without a touch; it has to reach the same callback and
    // make the count 2.
    point->Object().Require("Canvas/TryButton").Require<Button>().clicked.Raise();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace plinth
