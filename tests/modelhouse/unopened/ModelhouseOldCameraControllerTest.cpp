/*
 * Checks the orbit camera against real box colliders: where it stands behind its avatar, how walls
 * pull it in, what resets its angle and when a zone's rule stops holding. The fixture creates the
 * camera, constructs it and calls Begin before a test starts, and calls End when the test is over.
 * The avatar is handed over by SetPlayer inside each test, because the camera must also bear
 * events that arrive before it has one. Positions are measured from the pivot that PlayerPos
 * gives.
 */
#include "modelhouse/unopened/ModelhouseOldCameraController.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/input/InputManager.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

/// The orbit camera around an avatar at the origin that faces north, among walls that a test puts up.
class OrbitCamera : public EngineTest {
protected:
    OrbitCamera() {
        SceneObject& eye = SceneObject::Create("Camera");
        // Begins 2.5 behind the avatar, the same distance at which the tests find the orbit when
        // no wall is near.
        eye.SetPosition({0, 2, -2.5f});
        eye.AddComponent<Camera>();
        camera = eye.AddComponent<ModelhouseOldCameraController>();
        camera->Construct(input);
        camera->Begin();
        avatar = SceneObject::Create("Player").AddComponent<ModelhousePlayer>();
    }

    // Ends what Begin started while the input manager, a member of the fixture, still exists.
    ~OrbitCamera() override { camera->End(); }

    /// A slab of the walls' layer, from `min` to `max`.
    static SceneObject& Wall(Vec3 min, Vec3 max) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetLayer(ModelHouseLayer::ModelhouseWall);
        wall.AddComponent<BoxCollider>().SetBox({min, max});
        return wall;
    }

    Vec3 Eye() const { return camera->Object().Position(); }

    InputManager input;
    Ref<ModelhouseOldCameraController> camera;
    Ref<ModelhousePlayer> avatar;
};

TEST_F(OrbitCamera, StandsOnItsOrbitOrOnTheRayFromThePivotShortOfTheFirstWall) {
    camera->SetPlayer(nullptr, avatar);
    const Vec3 pivot = camera->PlayerPos();
    // The cases below vary z alone, which is valid only while the orbit points straight back from
    // the avatar.
    ASSERT_TRUE(Approximately(Normalized(camera->Coordinates().ToCartesian()), Vec3(0, 0, -1)));

    // The walls' faces towards the avatar: straight behind it, and one whose edge passes 5 cm beside the ray.
    const std::tuple<const char*, Vec3, Vec3, float> cases[] = {
        {"no wall", {}, {}, -2.5f},
        {"behind", {-2, 0, -1.7f}, {2, 4, -1.5f}, -1.2f},
        {"beside", {0.05f, 0, -1.7f}, {2, 4, -1.5f}, -2.5f},
        {"beyond the orbit", {-2, 0, -2.8f}, {2, 4, -2.6f}, -2.5f},
    };
    // The camera stops 0.3 short of a wall: the face at -1.5 gives -1.2. The slab 5 cm beside the
    // ray leaves it at -2.5, and so does a face at -2.6, past the orbit.
    for (const auto& [name, min, max, z] : cases) {
        // Equal corners stand for no wall at all.
        SceneObject* wall = min != max ? &Wall(min, max) : nullptr;
        camera->Do();
        EXPECT_TRUE(Approximately(Eye(), pivot + Vec3(0, 0, z)))
            << name << ": " << Eye().x << ", " << Eye().y << ", " << Eye().z;
        if (wall)
            wall->SetActive(false);
    }
}

TEST_F(OrbitCamera, FollowingTakesTheLineThroughWhereTheCameraStands) {
    camera->SetPlayer(nullptr, avatar);
    const Vec3 pivot = camera->PlayerPos();
    Wall({1, 0, -1}, {1.2f, 4, 1});
    // Moved to the east, off the orbit, so the line tested runs through the camera's present
    // place. The wall's face at 1 then gives 1 - 0.3 = 0.7.
    camera->SetPosition(pivot + Vec3(2.5f, 0, 0));
    EXPECT_TRUE(Approximately(camera->UpdateFollowPlayer(), pivot + Vec3(0.7f, 0, 0)));
    // Clear of walls, the orbit's own place.
    camera->SetPosition(pivot + Vec3(-2.5f, 0, 0));
    EXPECT_TRUE(Approximately(camera->UpdateFollowPlayer(), pivot + camera->Coordinates().ToCartesian()));
}

TEST_F(OrbitCamera, HearsTheAvatarAndTheIntroductionBeforeItHasAnAvatarAndResetsOnTheFirstStep) {
    EXPECT_NO_THROW(
        ModelhouseEventHelper::ChangePlayerState(ModelhousePlayerState::Moving, ModelhousePlayerState::Idle));
    EXPECT_NO_THROW(ModelhouseEventHelper::Events().OnTutorialEvent.Raise("start_first"));
    // No avatar is set yet; these calls have nothing to follow and need only return.
    camera->ToTargetPolar({5, 0, 5});
    camera->AdjustPositionOnMoving();

    camera->SetPlayer(nullptr, avatar);
    const Vec3 behind = Eye();
    for (const char* message : {"end_tutorial", "start_first"}) {
        // Each message starts from a polar angle of 1, so the comparison below shows which one
        // resets it: "end_tutorial" leaves it and "start_first" does not.
        camera->SetPolar(1);
        ModelhouseEventHelper::Events().OnTutorialEvent.Raise(message);
        EXPECT_EQ(camera->Coordinates().Polar() == 1, message != std::string_view("start_first")) << message;
    }
    EXPECT_TRUE(Approximately(Eye(), behind));
    EXPECT_FLOAT_EQ(camera->GetTargetPolar(), Pi);
}

TEST_F(OrbitCamera, ARuleWhoseVolumeHasGoneNoLongerHolds) {
    camera->SetPlayer(nullptr, avatar);
    SceneObject& zone = SceneObject::Create("FixedCameraZone", SceneObject::Create("CameraZones"));
    ModelhouseFixedCameraZone& rule = zone.AddComponent<ModelhouseFixedCameraZone>();
    rule.CameraControlProp.IsBlockRotation = true;
    camera->AddCameraControlEvent(rule);
    ASSERT_EQ(camera->CurrentControlProp(), &rule.GetCameraControlProp());

    Destroy(zone);
    RunFrames(1);
    EXPECT_EQ(camera->CurrentControlProp(), nullptr);
    // The rule blocked rotation. With its zone destroyed the turn goes through, from Pi behind the
    // avatar to Pi + 1.
    camera->AddPolar(1);
    EXPECT_FLOAT_EQ(camera->Coordinates().Polar(), Pi + 1);
}

}  // namespace
}  // namespace plinth::modelhouse
