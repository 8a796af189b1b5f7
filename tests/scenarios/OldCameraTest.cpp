/*
 * Puts the older camera controller on the tour's camera and checks its delayed turn behind the
 * avatar, its pull-in at a wall and how camera rules take hold and let go. The fixture disables
 * the CameraBrains it finds and adds a small host component that runs the controller in
 * LateUpdate. Each test changes the avatar's pose or the rules, lets time pass where the effect
 * needs it, then reads the result.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/input/InputManager.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/legacy/ModelhouseOldCameraController.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "tests/scenarios/TourVisit.h"

namespace plinth {
namespace {

using namespace modelhouse;
using namespace testing;

/// Drives the older camera each frame, after the avatar has moved, as its host would.
struct OldCameraHost : Component {
    // Must come before the first LateUpdate, which uses camera without a check.
    void Construct(ModelhouseOldCameraController& driven) { camera = driven; }
    void LateUpdate() override { camera->Do(); }
    Ref<ModelhouseOldCameraController> camera;
};

/// On the tour, with the older camera in place of the camera rig.
class OldCamera : public TourVisit {
protected:
    void SetUp() override {
        StartWalking();

        controller = Manager().SceneParts().GetPlayerController();
        for (const Ref<CameraBrain>& brain : Service<Scenes>().FindComponents<CameraBrain>())
            brain->SetEnabled(false);
        SceneObject& eye = Manager().SceneParts().ModelhouseCamera()->Object();
        camera = eye.AddComponent<ModelhouseOldCameraController>();
        camera->Construct(input);
        camera->Begin();
        camera->SetPlayer(controller, controller->Avatar());
        // The host comes last, so Do first runs on a controller that has its input, has begun and
        // knows its player.
        eye.AddComponent<OldCameraHost>().Construct(*camera);
    }

    void TearDown() override {
        // Begin was called by hand, so End is too, before the module is destroyed.
        camera->End();
        DestroyModule();
    }

    ModelhousePlayer& Avatar() const { return *controller->Avatar(); }

    /// A camera rule of the scene's kind, under `parent`.
    ModelhouseFixedCameraZone& Rule(SceneObject& parent, float lookAtAngle, bool firstPerson = false) {
        SceneObject& object = SceneObject::Create("FixedCameraZone", parent);
        ModelhouseFixedCameraZone& rule = object.AddComponent<ModelhouseFixedCameraZone>();
        rule.LookAtAngle = lookAtAngle;
        Frames(1);
        // Written after a frame has passed, so these values stand over any that the component sets
        // in its first frame.
        rule.CameraControlProp.IsBlockPlayerInput = true;
        if (firstPerson) {
            rule.CameraControlProp.UseFirstPersonMode = true;
            rule.CameraControlProp.FirstPersonModeProps = {
                .ForcePosition = {0, 1.6f, -12}, .TargetLookAt = {0, 1.2f, -6}, .CameraFov = 40};
        }
        return rule;
    }

    InputManager input;
    Ref<ModelhousePlayerController> controller;
    Ref<ModelhouseOldCameraController> camera;
};

TEST_F(OldCamera, TurnsBehindTheAvatarASecondAfterItStopsAndTakesHalfASecond) {
    Avatar().SetRotation(Euler(0, 90, 0));
    const float before = camera->Coordinates().Polar();
    ModelhouseEventHelper::ChangePlayerState(ModelhousePlayerState::Moving, ModelhousePlayerState::Idle);
    // Counted from the stop, 0.9 s is still inside the one-second wait, 1.2 s falls in the
    // half-second turn and 1.7 s lies past its end at 1.5 s.
    Seconds(0.9);
    EXPECT_FLOAT_EQ(camera->Coordinates().Polar(), before);
    Seconds(0.3);
    EXPECT_NE(camera->Coordinates().Polar(), before);
    Seconds(0.5);
    // Repeat brings the target into one turn before comparing: -Pi/2 becomes 3Pi/2, the same
    // direction.
    EXPECT_NEAR(camera->Coordinates().Polar(), Repeat(camera->GetTargetPolar(), 2 * Pi), 1e-4f);
    Look("old-camera");
}

TEST_F(OldCamera, AWallBetweenTheAvatarAndTheOrbitPullsTheCameraInFrontOfIt) {
    // With its back to the south front, a metre from it, beside the information corner's volume.
    Avatar().SetPosition({5.5f, 0, -13.8f});
    Avatar().SetRotation(Euler(0, 0, 0));
    camera->Reset();
    Frames(2);
    const Vec3 eye = Manager().SceneParts().ModelhouseCamera()->Object().Position();
    EXPECT_LT(Distance(eye, camera->PlayerPos()), camera->CameraDistance - 0.5f);
    // The avatar stands at z -13.8, so the eye must be less than 1.2 m behind it.
    EXPECT_GT(eye.z, -15);
    Look("old-camera-wall");
}

TEST_F(OldCamera, CameraRulesOfOneGroupHoldOnceAndLeavingTheLastRestoresTheCamera) {
    SceneObject& group = SceneObject::Create("CameraZones");
    ModelhouseFixedCameraZone& east = Rule(group, 90);
    ModelhouseFixedCameraZone& again = Rule(group, 180);
    camera->AddCameraControlEvent(east);
    // This rule shares its parent with the first, so it is not taken up: the first stays current,
    // and removing that one leaves none, though the second was never removed.
    camera->AddCameraControlEvent(again);
    ASSERT_TRUE(camera->CurrentControlProp());
    EXPECT_EQ(camera->CurrentControlProp(), &east.GetCameraControlProp());
    EXPECT_TRUE(controller->BlockInput);

    camera->RemoveCameraControlEvent(east);
    EXPECT_EQ(camera->CurrentControlProp(), nullptr);
    EXPECT_FALSE(controller->BlockInput);

    const Camera& lens = *Manager().SceneParts().ModelhouseCamera();
    const float fov = lens.lens.fieldOfView;
    ModelhouseFixedCameraZone& inside = Rule(SceneObject::Create("Booth"), 0, true);
    camera->AddCameraControlEvent(inside);
    EXPECT_TRUE(camera->GetIsChangingMode());
    WaitUntil([&] { return !camera->GetIsChangingMode(); }, "the first-person blend");
    EXPECT_EQ(lens.Object().Position(), inside.CameraControlProp.FirstPersonModeProps.ForcePosition);
    EXPECT_EQ(lens.lens.fieldOfView, 40);
    Look("old-camera-first-person");
    camera->RemoveCameraControlEvent(inside);
    // No frame passes after the removal, so the field of view must be back at once.
    EXPECT_EQ(lens.lens.fieldOfView, fov);
}

}  // namespace
}  // namespace plinth
