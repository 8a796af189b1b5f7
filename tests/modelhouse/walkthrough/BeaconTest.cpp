/*
 * Plays a tour through a hall with two beacons and a guide, and checks how taps, triggers and
 * speech bubbles lead into an exhibit's screen and out again. A recording popup takes the place of
 * a real screen: it holds the action that ends the interaction, so the test decides when the
 * screen closes. Between opening and closing, the tests follow the state that the beacon takes
 * over, namely the avatar's freedom to move, the beacon's collider and the cameras. Positions come
 * from the scene text, so moving an object there changes what the numbers in the tests mean.
 */
#include "data/rest/NetworkManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/media/VideoPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/system/Preferences.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/ModelhouseScreens.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseSelectCharacter.h"
#include "modelhouse/screens/ModelhouseSpeechBubbleUI.h"
#include "modelhouse/walkthrough/ModelhouseCameraController.h"
#include "modelhouse/walkthrough/ModelhouseInteraction.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "modelhouse/walkthrough/ModelhouseUIPopup.h"
#include "tests/modelhouse/walkthrough/Hall.h"
#include "ui/popups/FrameworkUI.h"

namespace plinth::modelhouse {
namespace {

using namespace testing;

/// Stands for an exhibit's screen: it counts its openings and keeps what closing it would do.
struct RecordingPopup : ModelhouseUIPopup {
    // The action is fetched afresh at each opening and only stored. Calling it here would end the
    // interaction before a test could look at what an open screen blocks.
    void PopUp() override {
        ++openings;
        close = EndInteractionAction();
    }
    int openings = 0;
    // Empty until the first PopUp; calling it before then throws std::bad_function_call.
    std::function<void()> close;
};

/// A hall 16 m square. East of the way in, a beacon opened by a tap, west one that opens when the avatar stops in it,
/// each with a screen and a view of its own; north, a guide.
constexpr const char* Gallery = R"({"children": [
  {"name": "LightMappedPrefabs"},
  {"name": "Navigation", "NavMeshData": {"data": "navmesh.bin"}},
  {"name": "ModelhouseCameraController", "Camera": {}, "CameraBrain": {}, "CameraBlendEventHelper": {},
   "ModelhouseCameraController": {"mainCamera": "../Follow"}},
  {"name": "Follow", "rotation": [58, 0, 0], "VirtualCamera": {"priority": 11}},
  {"name": "AroundCamera", "position": [4, 4, -6], "rotation": [30, 0, 0], "VirtualCamera": {"priority": 0}},
  {"name": "ChatbotCamera", "position": [-4, 4, -6], "rotation": [30, 0, 0], "VirtualCamera": {"priority": 0}},
  {"name": "GlobalVolume", "Volume": {}},
  {"name": "PointRoot", "children": [{"name": "StartCharacterPoint", "position": [0, 0, -6]}]},
  {"name": "LoginCharacterPoint", "position": [0, 0, -20]},
  {"name": "ModelhousePlayerController", "ModelhousePlayerController": {}},
  {"name": "CharacterObjectsRoot", "children": [
    {"name": "Mina"}, {"name": "Joon", "Animator": {"states": {"Idle": {}, "Talk": {}}}}]},
  {"name": "ZoneSpotRoot", "children": [{"name": "Entrance", "position": [0, 0, -6], "ModelhouseZoneSpot": {}}]},
  {"name": "BeaconInteractionsRoot", "children": [
    {"name": "AroundBeacon", "position": [5, 1, 0], "BoxCollider": {"size": [3, 2, 3], "isTrigger": true},
     "ModelhouseInteraction": {"beaconPoint": "Point", "playerStopPosition": "Stop", "virtualCamera": "../../AroundCamera"},
     "RecordingPopup": {}, "children": [
       {"name": "Point", "position": [0, 4, 0]},
       {"name": "Stop", "position": [0, -1, -1], "rotation": [0, 90, 0]}]},
    {"name": "ChatbotBeacon", "position": [-5, 1, 0], "BoxCollider": {"size": [3, 2, 3], "isTrigger": true},
     "ModelhouseInteraction": {"beaconPoint": "Point", "playerStopPosition": "Stop", "virtualCamera": "../../ChatbotCamera",
                               "activationType": "TriggerEnter"},
     "RecordingPopup": {}, "children": [
       {"name": "Point", "position": [0, 1.5, 0]},
       {"name": "Stop", "position": [0, -1, 0]}]}
  ]},
  {"name": "NPCSpawnPoints", "children": [
    {"name": "Hostess", "position": [0, 0, 6], "rotation": [0, 180, 0], "SphereCollider": {"radius": 2.5, "isTrigger": true},
     "ModelhouseNpc": {"beaconPoint": "Point", "lookTransform": "Look",
                       "speechs": ["$str_Modelhouse_Guide_welcome", "$str_Modelhouse_Guide_view"]},
     "children": [{"name": "Point", "position": [0, 2.2, 0]}, {"name": "Look", "rotation": [0, 90, 0]}]}
  ]}
]})";

class Beacons : public Hall {
protected:
    // RecordingPopup has to be registered before StartTour, because the scene text names it as a
    // component. The tutorial is tapped away next, since the joystick rests and the bubbles stay
    // hidden while it is up.
    Beacons() : Hall(Gallery) {
        RegisterBundleSceneComponents<RecordingPopup>();
        StartTour("Mina");
        Hud().Click("tutorial");
        RunFrames();
        TakeErrors();
    }

    SpeechBubble& BubbleOf(std::string_view path) { return *manager.GetSpeechBubble(Find(path)); }
    static ModelhouseInteraction& Beacon(std::string_view name) {
        return Find(fmt::format("BeaconInteractionsRoot/{}", name)).Require<ModelhouseInteraction>();
    }
    Vec2 OnScreen(Vec3 world) { return Vec2(manager.SceneParts().ModelhouseCamera()->WorldToScreen(world)); }
    /// The far side of the beacon's top, which the avatar standing before it does not hide.
    Vec2 BeaconOnScreen(std::string_view name) {
        // The beacon's box is 2 high and 3 deep around its position, so this offset stays just
        // inside its top and far edge. For AroundBeacon at (5, 1, 0) it gives (5, 1.9, 1.2), where
        // the box ends at y 2 and z 1.5.
        return OnScreen(Find(fmt::format("BeaconInteractionsRoot/{}", name)).Position() + Vec3(0, 0.9f, 1.2f));
    }
    void TapBeacon(std::string_view name) { Tap(BeaconOnScreen(name)); }
    /// And lets the triggers that it has crossed answer.
    void WalkTo(Vec3 destination) {
        Hall::WalkTo(destination);
        RunFrames(2);
    }
};

TEST_F(Beacons, ATapWalksToATouchBeaconTheNextOpensItsScreenAndClosingGivesTheTourBack) {
    ModelhouseInteraction& beacon = Beacon("AroundBeacon");
    RecordingPopup& popup = beacon.Object().Require<RecordingPopup>();
    SpeechBubble& bubble = BubbleOf("BeaconInteractionsRoot/AroundBeacon");
    EXPECT_FALSE(bubble.IsUnfolded());

    TapBeacon("AroundBeacon");
    RunUntil([&] { return beacon.PlayerOnStay(); });
    // The stop point is a child of the beacon: (5, 1, 0) plus (0, -1, -1) is (5, 0, -1). Its
    // quarter turn about y makes forward point along +x, which the next check reads.
    EXPECT_LT(Distance(Avatar().GetPosition(), Vec3(5, 0, -1)), 0.1f);
    EXPECT_GT(Avatar().Object().Forward().x, 0.99f) << "faces the way the stop point does";
    EXPECT_TRUE(bubble.IsUnfolded());
    EXPECT_EQ(bubble.CurrentText(), "주변 환경 둘러보기");
    EXPECT_TRUE(bubble.touchIconObject->ActiveSelf());
    // Arriving unfolds the bubble and shows the hint, but a touch beacon waits for another tap
    // before it opens its screen.
    EXPECT_EQ(popup.openings, 0);

    // The bubble's tap starts it too, and hides the hint for good.
    bubble.button->clicked.Raise();
    EXPECT_EQ(popup.openings, 1);
    EXPECT_FALSE(bubble.touchIconObject->ActiveSelf());
    // While the screen is open the avatar is held, the beacon's collider is off and the camera
    // brain rests, though the beacon's camera has already been raised. The tap that follows must
    // therefore not count as a second opening.
    EXPECT_FALSE(Avatar().IsAbleToMove());
    EXPECT_FALSE(beacon.Object().Require<BoxCollider>().Enabled());
    EXPECT_FALSE(Find("ModelhouseCameraController").Require<CameraBrain>().Enabled());
    EXPECT_EQ(Find("AroundCamera").Require<VirtualCamera>().Priority(), ModelhouseCameraController::RaisedPriority);
    TapBeacon("AroundBeacon");
    EXPECT_EQ(popup.openings, 1);

    popup.close();
    popup.close();  // A screen may close twice.
    // Three seconds leave time for the view to blend back before the live camera is read.
    RunSeconds(3);
    EXPECT_TRUE(Avatar().IsAbleToMove());
    EXPECT_TRUE(beacon.Object().Require<BoxCollider>().Enabled());
    EXPECT_TRUE(Find("ModelhouseCameraController").Require<CameraBrain>().Enabled());
    EXPECT_EQ(LiveCamera(), "Follow");
    // The collider was switched off and on again around an avatar that stood still. The stay has
    // to survive that, or the next tap would have to start with a new arrival instead of opening
    // the screen at once.
    EXPECT_TRUE(beacon.PlayerOnStay()) << "the avatar never left";
    EXPECT_FALSE(bubble.touchIconObject->ActiveSelf());

    TapBeacon("AroundBeacon");
    EXPECT_EQ(popup.openings, 2);
}

TEST_F(Beacons, OnlyAFirstFingerThatLandsAndLiftsOnTheBeaconCounts) {
    const Vec2 beacon = BeaconOnScreen("AroundBeacon");
    const Vec2 floor = OnScreen({-2, 0, -3});
    // Two broken taps come first: one lands on the beacon and lifts on the floor, the other lands
    // on the floor and lifts on the beacon. Either would start a walk if only one end of the touch
    // were checked.
    Finger(TouchPhase::Began, beacon);
    Finger(TouchPhase::Ended, floor);
    Finger(TouchPhase::Began, floor);
    Finger(TouchPhase::Ended, beacon);
    // A complete tap on the beacon, but by finger 1 and not by the first finger, 0.
    Post(TouchEvent{1, TouchPhase::Began, beacon});
    Post(TouchEvent{1, TouchPhase::Ended, beacon});
    RunFrames(3);
    EXPECT_TRUE(Avatar().IsIdle());

    // The same point tapped properly does start the walk, which shows that the silence before was
    // not due to a point that misses the beacon.
    Tap(beacon);
    RunFrames(2);
    EXPECT_TRUE(Avatar().IsAutoMoving());
}

TEST_F(Beacons, ATriggerBeaconOpensWhenTheAvatarStopsInItNeverWhileItWalksThrough) {
    ModelhouseInteraction& beacon = Beacon("ChatbotBeacon");
    RecordingPopup& popup = beacon.Object().Require<RecordingPopup>();
    // Westward under the joystick, straight through the volume and out the other side.
    Avatar().SetPosition({-1, 0, 0});
    // The pad is set again before each frame, as a held joystick would do. The beacon's box is 3
    // wide around x -5 and ends at -6.5, so an x below -6.6 shows that the avatar went in and came
    // out on the far side.
    for (int frame = 0; frame < 150; ++frame) {
        manager.SceneParts().GetPlayerController()->MoveByPad({-225, 0, 0});
        RunFrames();
    }
    EXPECT_LT(Avatar().GetPosition().x, -6.6f);
    EXPECT_EQ(popup.openings, 0);
    // The avatar stops outside the volume here, so this stop opens nothing; the walk back to the
    // middle of the box is what does.
    manager.SceneParts().GetPlayerController()->Stop();

    WalkTo({-5, 0, 0});
    EXPECT_EQ(popup.openings, 1);
    EXPECT_FALSE(Avatar().IsAbleToMove());
    popup.close();
    // The avatar still stands in the volume after closing. These frames give the beacon the chance
    // to take that for a new stop, which it must not.
    RunFrames(3);
    EXPECT_EQ(popup.openings, 1) << "closing does not open it again";

    // Without a screen it ends at once, and the view it would have shown stays down.
    Destroy(popup);
    // At z 3 the avatar is clear of the box, which ends at z 1.5. Only by leaving can it enter
    // again and set the beacon off a second time, now with no popup on it.
    WalkTo({-5, 0, 3});
    WalkTo({-5, 0, 0});
    EXPECT_TRUE(beacon.PlayerOnStay());
    EXPECT_FALSE(beacon.IsInteracting());
    EXPECT_TRUE(Avatar().IsAbleToMove());
    // The beacon's camera must keep the priority that the scene gave it. Left raised, it would
    // outrank Follow with no screen whose closing could lower it.
    EXPECT_EQ(Find("ChatbotCamera").Require<VirtualCamera>().Priority(), 0);
    RunSeconds(2);
    EXPECT_EQ(LiveCamera(), "Follow");
}

TEST_F(Beacons, NearAGuideItsBubbleSaysOneOfItsLinesAndFollowsItOnScreen) {
    SpeechBubble& bubble = BubbleOf("NPCSpawnPoints/Hostess");
    // The avatar starts at z -6, 12 m from the guide at z 6, whose sphere has a radius of 2.5. The
    // walk to (1, 0, 4) below ends about 2.24 m away and so inside it.
    EXPECT_FALSE(bubble.Object().ActiveSelf());
    SceneObject& guide = Find("NPCSpawnPoints/Hostess/Joon");
    // The spawn point's half turn and the Look child's 90 degrees add up to 270.
    EXPECT_NEAR(guide.EulerAngles().y, 270, 0.01f);

    WalkTo({1, 0, 4});
    ASSERT_TRUE(bubble.Object().ActiveSelf());
    // Either line will do, as the test does not fix which of the two the guide picks.
    const std::string lines[] = {"어서 오세요! 천천히 둘러보세요.", "거실 창으로 바다가 한눈에 보여요."};
    EXPECT_THAT(lines, Contains(bubble.CurrentText()));
    RunSeconds(1);
    EXPECT_TRUE(guide.Require<Animator>().IsIn("Talk"));
    EXPECT_NEAR(guide.EulerAngles().y, 270, 0.01f) << "the guide stands as it was put, whoever comes";

    // Wherever the camera has gone in a frame, the bubble is over the guide's point in that same frame.
    for (const Vec3& step : {Vec3(1, 0, 0), Vec3(-2, 0, 0.5f)}) {
        WalkTo(Avatar().GetPosition() + step);
        EXPECT_LT(Distance(Vec2(bubble.Object().Position()), OnScreen(Find("NPCSpawnPoints/Hostess/Point").Position())),
                  0.5f);
    }

    // Hiding goes to the screen that holds the bubbles, not to the single bubble. It is undone
    // before the last walk, which checks the bubble's own object going inactive out of the guide's
    // reach.
    Dispatcher::Get<MessageUIHide>().Dispatch(true);
    EXPECT_FALSE(ui.Find<ModelhouseSpeechBubbleUI>()->IsVisible());
    Dispatcher::Get<MessageUIHide>().Dispatch(false);

    WalkTo({0, 0, -4});
    EXPECT_FALSE(bubble.Object().ActiveSelf());
}

}  // namespace
}  // namespace plinth::modelhouse
