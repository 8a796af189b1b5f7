/*
 * Takes the avatar through a hall of three zones and checks the tour's controls: the buttons to
 * the next and previous spot, the sound, the tutorial, the joystick and the change of cameras.
 * Walks are started in three ways, by button, by touch on the pad and directly through the player
 * controller, and the tests look at where these meet, such as a tap during an automatic walk. Most
 * tests tap the tutorial away before they use the pad, which rests until then. The last one throws
 * random gestures at the controller to show that the floor's edge holds.
 */
#include "data/rest/NetworkManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/system/Random.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/ModelhouseScreens.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/screens/ModelhouseDPad.h"
#include "modelhouse/screens/ModelhouseInquireUI.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseSelectCharacter.h"
#include "modelhouse/screens/ModelhouseSpeechBubbleUI.h"
#include "modelhouse/walkthrough/ModelhouseCameraController.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "tests/modelhouse/walkthrough/Hall.h"
#include "ui/popups/FrameworkUI.h"

namespace plinth::modelhouse {
namespace {

using namespace testing;

/// A hall 16 m square: three zones in a row from south to north, and a corner to the east seen by a camera of its own.
constexpr const char* Gallery = R"({"children": [
  {"name": "LightMappedPrefabs"},
  {"name": "Navigation", "NavMeshData": {"data": "navmesh.bin"}},
  {"name": "ModelhouseCameraController", "Camera": {}, "CameraBrain": {}, "CameraBlendEventHelper": {},
   "ModelhouseCameraController": {"mainCamera": "../Follow"}},
  {"name": "Follow", "rotation": [58, 0, 0], "VirtualCamera": {"priority": 11}},
  {"name": "CornerCamera", "position": [0, 6, -12], "VirtualCamera": {"priority": 0}},
  {"name": "GlobalVolume", "Volume": {}},
  {"name": "PointRoot", "children": [{"name": "StartCharacterPoint", "position": [0, 0, -6]}]},
  {"name": "LoginCharacterPoint", "position": [0, 0, -20]},
  {"name": "Mark"},
  {"name": "ModelhousePlayerController", "ModelhousePlayerController": {"pathFXObejct": "../Mark"}},
  {"name": "CharacterObjectsRoot", "children": [
    {"name": "Mina", "children": [{"name": "Body", "Animator": {"parameters": {"Speed": 0}, "states": {"Idle": {}}}}]}]},
  {"name": "ZoneSpotRoot", "children": [
    {"name": "Entrance", "position": [0, 0, -6], "ModelhouseZoneSpot": {}},
    {"name": "Hall", "position": [0, 0, 0], "ModelhouseZoneSpot": {}},
    {"name": "Garden", "position": [0, 0, 6], "ModelhouseZoneSpot": {}}]},
  {"name": "Zones", "children": [
    {"name": "Entrance", "position": [-2, 1, -6], "ModelhouseZone": {}, "BoxCollider": {"size": [8, 2, 3], "isTrigger": true}},
    {"name": "Hall", "position": [-2, 1, 0], "ModelhouseZone": {}, "BoxCollider": {"size": [8, 2, 3], "isTrigger": true}},
    {"name": "Garden", "position": [-2, 1, 6], "ModelhouseZone": {}, "BoxCollider": {"size": [8, 2, 3], "isTrigger": true}}]},
  {"name": "Corner", "position": [6, 1, 0], "ModelHouseCameraChangeTrigger": {"virtualCamera": "../CornerCamera"},
   "BoxCollider": {"size": [3, 2, 3], "isTrigger": true}},
  {"name": "WayPoints", "children": [
    {"name": "W0", "position": [0, 0, -6]}, {"name": "W1", "position": [0, 0, 0]}, {"name": "W2", "position": [0, 0, 6]}]}
]})";

class Tour : public Hall {
protected:
    Tour() : Hall(Gallery) {
        StartTour();
        TakeErrors();
    }
};

TEST_F(Tour, EachZoneSetsTheWaysOnAndNextWalksToTheFollowingSpot) {
    // The count starts after the avatar is already in its first zone, so it takes in only the
    // changes that the test causes: one on reaching Hall and a second on reaching Garden.
    int changes = 0;
    manager.Stations().OnChangeZone.Add(
        [&](const Ref<ModelhouseZoneSpot>&, const Ref<ModelhouseZoneSpot>&) { ++changes; });
    // The avatar began inside the first zone.
    ASSERT_TRUE(manager.Stations().CurrentZoneSpot());
    EXPECT_EQ(manager.Stations().CurrentZoneSpot()->ZoneName(), "Entrance");
    EXPECT_TRUE(IsShown("prev_icon_disabled"));
    EXPECT_FALSE(Find("moveto_prev_button").Require<Button>().Interactable());
    EXPECT_TRUE(IsShown("next_icon"));

    // At the first zone there is nowhere to go back to. The click must leave the avatar idle, and
    // the three frames give a wrong walk time to begin.
    Hud().Click("moveto_prev_button");
    RunFrames(3);
    EXPECT_TRUE(Avatar().IsIdle());

    Hud().Click("moveto_next_button");
    RunUntil([this] { return Avatar().IsIdle(); });
    EXPECT_LT(Distance(Where(), Vec3(0, 0, 0)), 0.1f);
    EXPECT_EQ(manager.Stations().CurrentZoneSpot()->ZoneName(), "Hall");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(IsShown("prev_icon"));
    EXPECT_TRUE(IsShown("next_icon"));

    // Garden's box reaches from x -6 to 2 and z 4.5 to 7.5, so this point lies inside it. It is
    // the last zone in the row, hence the disabled way on.
    WalkTo({0, 0, 6});
    EXPECT_TRUE(IsShown("next_icon_disabled"));
    EXPECT_EQ(changes, 2);
}

TEST_F(Tour, TheSoundToggleSilencesEverythingAndMarksItself) {
    Hud().Click("tutorial");
    Toggle& sound = Find("sound_toggle").Require<Toggle>();
    ASSERT_TRUE(sound.IsOn());
    // The toggle starts on, so the first tap turns it off and the second on again. The listener's
    // volume and the SoundOff mark have to follow both times, the mark being shown only while the
    // sound is off.
    for (const bool on : {false, true}) {
        Tap(Find("sound_toggle").Require<RectTransform>().WorldRect().Center());
        EXPECT_EQ(sound.IsOn(), on);
        EXPECT_EQ(AudioListener::Volume(), on ? 1 : 0);
        EXPECT_EQ(sound.Object().FindChild("SoundOff")->ActiveSelf(), !on);
    }
}

TEST_F(Tour, EveryControlClicksAndTheSoundSwitchOnlyWhenItComesBackOn) {
    AudioSource& click = *manager.AudioController().UIAudioSource;
    const auto clicks = [&](const char* control) {
        // Stopping the source first makes the answer belong to this tap; otherwise a click still
        // sounding from the previous control would pass for a new one.
        click.Stop();
        Tap(Find(control).Require<RectTransform>().WorldRect().Center());
        return click.IsPlaying();
    };
    EXPECT_TRUE(clicks("tutorial"));
    EXPECT_TRUE(clicks("moveto_next_button"));
    // The walk onward is finished before the way back is tapped, so that the previous button has a
    // zone to return to.
    RunUntil([this] { return Avatar().IsIdle(); });
    EXPECT_TRUE(clicks("moveto_prev_button"));
    // The first tap switches the sound off and stays silent; the second brings it back and is
    // heard.
    EXPECT_FALSE(clicks("sound_toggle"));
    EXPECT_TRUE(clicks("sound_toggle"));

    EXPECT_TRUE(clicks("get_inform_button"));
    const Ref<ModelhouseInquireUI> form = ui.Find<ModelhouseInquireUI>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->Object().ActiveSelf());
    ui.Close<ModelhouseInquireUI>();
    TakeErrors();
}

TEST_F(Tour, TheTutorialRestsTheJoystickAndHidesTheBubblesUntilItIsTapped) {
    const Ref<ModelhouseSpeechBubbleUI> bubbles = ui.Find<ModelhouseSpeechBubbleUI>();
    ASSERT_TRUE(bubbles);
    SceneObject& tutorial = Find("tutorial");
    // The first round looks at the tutorial untouched and the second after a tap on it. The
    // joystick and the bubbles must change together with it, each being on exactly when the
    // tutorial is gone.
    for (const bool tapped : {false, true}) {
        if (tapped)
            Tap(tutorial.Require<RectTransform>().WorldRect().Center());
        EXPECT_EQ(tutorial.ActiveSelf(), !tapped);
        EXPECT_EQ(manager.GetDPad()->Enabled(), tapped);
        EXPECT_EQ(bubbles->IsVisible(), tapped);
    }
}

TEST_F(Tour, FootstepsSoundOnTheirAnimationEventsOnly) {
    Animator& body = Find("ModelhousePlayerController/Player/Body").Require<Animator>();
    const AudioSource& feet = Find("ModelhousePlayerController/Player").Require<AudioSource>();
    // The order matters. "wave" is no footstep, so it must leave the source as "runsound" set it,
    // with the run clip still playing; placed first, it would find no clip from a case before it.
    const std::pair<const char*, AudioClipPtr> cases[] = {
        {"walksound", manager.GetWalkSound()}, {"runsound", manager.GetRunSound()}, {"wave", manager.GetRunSound()}};
    for (const auto& [event, clip] : cases) {
        body.OnEvent.Raise(event);
        EXPECT_EQ(feet.clip, clip) << event;
        EXPECT_TRUE(feet.IsPlaying()) << event;
    }
    // If both steps shared one clip, the comparisons above could not tell a right choice from a
    // wrong one.
    EXPECT_NE(manager.GetWalkSound(), manager.GetRunSound());
}

TEST_F(Tour, ADestinationOffTheFloorEndsTheWalkAtItsEdge) {
    int completed = 0;
    ModelhouseEventHelper::Events().OnCompletePlayerAutoMoving.Add([&] { ++completed; });
    // Near enough to find the floor, beyond the reach of its walkers.
    WalkTo({HalfSide + 1.5f, 0, -6});
    EXPECT_NEAR(Where().x, HalfSide, 0.6f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tour, AShortDragTurnsTheAvatarAndALongerOneWalksItAwayFromTheCameraToTheEdge) {
    Hud().Click("tutorial");
    const Vec2 down{300, 600};
    Finger(TouchPhase::Began, down);
    // Fifteen pixels are enough to turn the avatar but not to move it, while the sixteen below set
    // it walking, so the threshold lies between the two.
    Finger(TouchPhase::Moved, down + Vec2(15, 0));
    EXPECT_TRUE(Avatar().IsIdle());
    EXPECT_GT(Find("ModelhousePlayerController/Player").Forward().x, 0.99f);
    Finger(TouchPhase::Moved, down + Vec2(0, 16));
    EXPECT_TRUE(Avatar().IsControlMoving());
    // Sixteen pixels of finger count as 32 on the pad, out of a full reach of 225. The speed is
    // therefore 0.05 + 0.95 * 32 / 225, about 0.185.
    EXPECT_NEAR(Avatar().GetSpeed(), std::lerp(0.05f, 1.f, 32 / 225.f), 1e-4f);

    const Vec3 before = Where();
    Finger(TouchPhase::Moved, down + Vec2(0, 120));
    RunSeconds(1);
    EXPECT_GT(Where().z, before.z + 1);
    // 120 pixels count as 240 on the pad, past its reach of 225, so the speed stays at its top
    // value of 1.
    EXPECT_EQ(Avatar().GetSpeed(), 1);
    Finger(TouchPhase::Ended, down + Vec2(0, 120));
    EXPECT_TRUE(Avatar().IsIdle());

    // Past the first way point, the way onward leads from the second.
    const auto path = [] { return Service<Scenes>().Find("ModelhousePlayerController/MoveToPathObject/SplinePath"); };
    // The way onward is shown only after a rest: not yet at 2.8 s, but there at 3.2 s.
    RunSeconds(2.8);
    EXPECT_FALSE(path());
    RunSeconds(0.4);
    ASSERT_TRUE(path());
    // The avatar has left W0 at z -6 behind, so the path begins at W1, which stands at the origin.
    EXPECT_EQ(path()->Child(0).Position(), Vec3(0, 0, 0));

    // A new drag takes the path away again, even though the finger is lifted at its end.
    Drag(down, down + Vec2(0, 120));
    EXPECT_FALSE(path());
    Finger(TouchPhase::Began, down);
    Finger(TouchPhase::Moved, down + Vec2(0, 120));
    RunSeconds(10);
    EXPECT_NEAR(Where().z, HalfSide, 0.6f);
}

TEST_F(Tour, AFingerBroughtBackOntoThePadsCentreStopsTheAvatar) {
    Hud().Click("tutorial");
    Finger(TouchPhase::Began, {300, 600});
    // The centre is read from the compass once the finger is down, and not assumed to be the point
    // that was touched. The finger can then be brought back onto it exactly.
    const Vec2 centre(Find("compass").Position());
    Finger(TouchPhase::Moved, centre + Vec2(0, 120));
    RunSeconds(0.5);
    ASSERT_TRUE(Avatar().IsControlMoving());

    Finger(TouchPhase::Moved, centre);
    EXPECT_TRUE(Avatar().IsIdle());
    // Being idle is not enough on its own: half a second later the avatar must still be within 5
    // cm of where it stopped.
    const Vec3 stopped = Where();
    RunSeconds(0.5);
    EXPECT_LT(Distance(Where(), stopped), 0.05f);
}

// A tap that starts a walk, as on a beacon, also takes and lets go of the pad.
TEST_F(Tour, LiftingTheFingerLeavesAnAutomaticWalkGoing) {
    Hud().Click("tutorial");
    // The automatic walk is under way before the finger lands. Letting go of the pad may end only
    // a walk that the pad itself began, or a tap on a beacon would cancel the walk it has just
    // started.
    manager.SceneParts().GetPlayerController()->AutoMove({0, 0, 6});
    Tap(Vec2(300, 600));
    RunFrames(2);
    EXPECT_TRUE(Avatar().IsAutoMoving());
}

TEST_F(Tour, TheCornerShowsItsOwnViewWhileTheAvatarStandsInIt) {
    EXPECT_EQ(LiveCamera(), "Follow");
    // The corner's box spans x 4.5 to 7.5, so this point is inside it and the origin is outside.
    // The second that follows each walk leaves the camera time to change.
    WalkTo({6, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(LiveCamera(), "CornerCamera");
    WalkTo({0, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(LiveCamera(), "Follow");
}

TEST_F(Tour, ComingBackFromABeaconsViewLowersThatView) {
    ModelhouseCameraController& rig = *manager.SceneParts().GetCameraController();
    CameraBrain& brain = Find("ModelhouseCameraController").Require<CameraBrain>();
    VirtualCamera& beacon = Find("CornerCamera").Require<VirtualCamera>();
    // The order is the point here. The brain is switched off straight after the blend is asked
    // for, so it never makes the beacon's camera live, and the way back is requested while it
    // still rests. Were the priority lowered only on seeing that camera live, it would stay raised
    // and win once the brain woke.
    rig.StartBlendToTargetCamera(beacon);
    // The brain rests while the beacon's screen is up, before it has gone there.
    brain.SetEnabled(false);
    rig.BackToMainCamera();
    brain.SetEnabled(true);
    RunSeconds(3);
    EXPECT_EQ(LiveCamera(), "Follow");
    EXPECT_EQ(beacon.Priority(), 0);
}

TEST_F(Tour, NoRunOfDragsAndWalksTakesTheAvatarOffTheFloor) {
    ModelhousePlayerController& controller = *manager.SceneParts().GetPlayerController();
    // Coordinates reach three times as far as the floor does, 24 m either way, so that many
    // destinations lie beyond its edge. The pad's values likewise go to 450, twice its reach of
    // 225.
    const auto coordinate = [] { return Random::Range(-3 * HalfSide, 3 * HalfSide); };
    for (int gesture = 0; gesture < 2000; ++gesture) {
        if (Random::Range(0, 4) == 0)
            controller.AutoMove({coordinate(), 0, coordinate()});
        else
            controller.MoveByPad(Vec3(Random::Range(-450.f, 450.f), 0, Random::Range(-450.f, 450.f)));
        // Only a few frames pass between gestures, so a walk is usually cut short by the next one,
        // and changes between pad and automatic walking happen in mid-step.
        RunFrames(Random::Range(1, 6));
        const Vec3 at = Where();
        // No tolerance is allowed: neither coordinate may exceed 8 by any amount. The assertion
        // stops at the first breach and gives the number of the gesture that led to it.
        ASSERT_LE(std::max(std::abs(at.x), std::abs(at.z)), HalfSide) << gesture;
    }
}

}  // namespace
}  // namespace plinth::modelhouse
