/*
 * Checks which virtual camera drives the real one, how the view passes from one to the next, and
 * which events this raises. The fixture builds a rig of camera, brain and blend helper and logs
 * both events as pairs of names, the live camera first. Tests add cameras with View, change them,
 * run frames and read the position that the brain has given the rig. A frame lasts a thirtieth of
 * a second, and a blend begins at weight zero in the frame that first sees the new camera, hence
 * the counts written as 1 + n.
 */
#include "engine/cameras/CameraBlendEventHelper.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr float Near = 1e-3f;

class CameraBrainTest : public EngineTest {
protected:
    CameraBrainTest() {
        SceneObject& rig = SceneObject::Create("rig");
        camera = rig.AddComponent<Camera>();
        brain = rig.AddComponent<CameraBrain>();
        helper = rig.AddComponent<CameraBlendEventHelper>();
        brain->cameraActivated.Add([this](const Ref<VirtualCamera>& live, const Ref<VirtualCamera>& previous) {
            activations.emplace_back(Name(live), Name(previous));
        });
        helper->onCameraBlendCompleteEvent.Add([this](const Ref<VirtualCamera>& live, const Ref<VirtualCamera>& from) {
            blendsCompleted.emplace_back(Name(live), Name(from));
        });
    }

    // Names are logged instead of references, so an entry stays readable after its camera is
    // destroyed.
    static std::string Name(const Ref<VirtualCamera>& camera) { return camera ? camera->Object().Name() : "none"; }

    static VirtualCamera& View(std::string name, int priority, Vec3 position, float yaw = 0, float fieldOfView = 60) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        object.SetEulerAngles({0, yaw, 0});
        VirtualCamera& view = object.AddComponent<VirtualCamera>();
        view.SetPriority(priority);
        view.fieldOfView = fieldOfView;
        return view;
    }

    Vec3 Position() const { return camera->Object().Position(); }
    bool IsAt(const VirtualCamera& view) const { return Approximately(Position(), view.Object().Position()); }

    Ref<Camera> camera;
    Ref<CameraBrain> brain;
    Ref<CameraBlendEventHelper> helper;
    std::vector<std::pair<std::string, std::string>> activations, blendsCompleted;
};

TEST_F(CameraBrainTest, TheHighestPriorityIsLiveAndOfEqualOnesTheLatestRaised) {
    // With cuts the new choice shows fully in the next frame, so live() can compare the position
    // directly.
    brain->SetDefaultBlend({BlendStyle::Cut});
    VirtualCamera& a = View("a", 10, {1, 0, 0});
    VirtualCamera& b = View("b", 10, {2, 0, 0});
    const auto live = [&] {
        RunFrames();
        EXPECT_TRUE(IsAt(*brain->ActiveVirtualCamera()));
        return Name(brain->ActiveVirtualCamera());
    };
    EXPECT_EQ(live(), "b");
    // Setting the value it already has still counts as raising it, which puts a ahead of b at
    // equal priority.
    a.SetPriority(10);
    EXPECT_EQ(live(), "a");
    b.SetPriority(11);
    EXPECT_EQ(live(), "b");
    b.SetEnabled(false);
    EXPECT_EQ(live(), "a");
    b.SetEnabled(true);
    // Comes before a frame has run, so b is never seen enabled at 11. The live camera stays a and
    // no fifth activation is logged.
    b.SetPriority(9);
    EXPECT_EQ(live(), "a");
    // Each change cuts, so none comes from anywhere.
    EXPECT_THAT(activations, ElementsAre(Pair("b", "none"), Pair("a", "none"), Pair("b", "none"), Pair("a", "none")));

    brain->SetDefaultBlend({BlendStyle::Linear, 0.5f});
    b.SetPriority(12);
    RunFrames();
    // With a timed blend the event names the camera being left, where a cut reports none.
    EXPECT_THAT(activations.back(), Pair("b", "a"));
}

TEST_F(CameraBrainTest, ABlendMixesPositionRotationAndFieldOfViewAlongItsCurve) {
    EXPECT_EQ(brain->DefaultBlend().style, BlendStyle::EaseInOut);
    EXPECT_EQ(brain->DefaultBlend().seconds, 2);

    // A quarter of the way in time, EaseInOut has the weight 3t² - 2t³ = 0.1875 - 0.03125 =
    // 0.15625. Both styles pass through one half at the middle, so the checks there serve for
    // both.
    const std::pair<BlendStyle, float> stylesAndQuarterWeights[] = {{BlendStyle::EaseInOut, 0.15625f},
                                                                    {BlendStyle::Linear, 0.25f}};
    for (auto [style, quarterWeight] : stylesAndQuarterWeights) {
        VirtualCamera& from = View("from", 10, {0, 0, 0}, 0, 40);
        RunFrames();
        brain->SetDefaultBlend({style, 1.2f});
        VirtualCamera& to = View("to", 20, {12, 0, 0}, 90, 80);

        // 1.2 seconds are 36 frames, so 9 frames after the starting one are a quarter: x is 3 when
        // linear and 1.875 when eased.
        RunFrames(1 + 9);
        EXPECT_NEAR(Position().x, 12 * quarterWeight, Near);
        RunFrames(9);
        EXPECT_TRUE(brain->IsBlending());
        EXPECT_TRUE(Approximately(Position(), {6, 0, 0}));
        EXPECT_NEAR(camera->Object().EulerAngles().y, 45, Near);
        EXPECT_NEAR(camera->lens.fieldOfView, 60, Near);

        // The blend has 18 frames to go; the nineteenth shows that it stays ended.
        RunFrames(19);
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_TRUE(IsAt(to));
        EXPECT_NEAR(camera->lens.fieldOfView, 80, Near);
        DestroyImmediate(from.Object());
        DestroyImmediate(to.Object());
        // A frame with no virtual camera, so that the next "from" is taken at once and not blended
        // to.
        RunFrames();
    }
}

TEST_F(CameraBrainTest, ABlendFollowsTheCameraItLeavesAndOneThatBeginsMidwayStartsFromTheView) {
    brain->SetDefaultBlend(1);
    VirtualCamera& a = View("a", 10, {0, 0, 0});
    RunFrames();
    VirtualCamera& b = View("b", 20, {10, 0, 0});
    RunFrames(1 + 15);
    EXPECT_NEAR(Position().x, 5, Near);

    // The view must fall back towards a. Had the blend kept a's old position as its start, x would
    // go on rising above 5.
    a.Object().SetPosition({-10, 0, 0});
    RunFrames();
    EXPECT_LT(Position().x, 5);

    const Vec3 midway = Position();
    View("c", 30, {0, 0, 20});
    // Moving b shows that the new blend has let go of it: it starts from the view as it stood,
    // with no trace of the 100.
    b.Object().SetPosition({100, 0, 0});
    RunFrames(1 + 15);
    EXPECT_TRUE(Approximately(Position(), Lerp(midway, Vec3(0, 0, 20), 0.5f)));
}

TEST_F(CameraBrainTest, TheFirstCameraAndACutAreTakenAtOnce) {
    VirtualCamera& a = View("a", 10, {1, 2, 3});
    RunFrames();
    EXPECT_TRUE(IsAt(a));
    EXPECT_FALSE(brain->IsBlending());

    // Two ways to cut: the style itself, whatever its duration, and a blend that lasts no time.
    for (const CameraBlend cut : {CameraBlend{BlendStyle::Cut, 2}, CameraBlend{BlendStyle::EaseInOut, 0}}) {
        brain->SetDefaultBlend(cut);
        VirtualCamera& b = View("b", 20, {4, 5, 6});
        RunFrames();
        EXPECT_TRUE(IsAt(b));
        EXPECT_FALSE(brain->IsBlending());
        DestroyImmediate(b.Object());
        // Gives the view back to a before the next round brings in another b.
        RunFrames();
    }
}

TEST_F(CameraBrainTest, ADisabledBrainHoldsTheViewAndGoesOnWhereItLeftOff) {
    brain->SetDefaultBlend({BlendStyle::Linear, 1});
    View("a", 10, {0, 0, 0});
    RunFrames();
    VirtualCamera& b = View("b", 20, {10, 0, 0});
    // Six frames of 30 give a weight of 0.2, so the view is held at x = 2.
    RunFrames(1 + 6);
    const Vec3 held = Position();

    brain->SetEnabled(false);
    b.Object().SetPosition({20, 0, 0});
    RunFrames(30);
    EXPECT_EQ(Position(), held);
    EXPECT_TRUE(brain->IsBlending());

    brain->SetEnabled(true);
    RunFrames(1);
    // The 30 disabled frames do not count, so the weight goes from 6/30 to 7/30. b's new position
    // does count, which gives 20 * 7 / 30, about 4.67.
    EXPECT_NEAR(Position().x, 20 * 7 / 30.f, Near);
}

TEST_F(CameraBrainTest, WithNoLiveCameraTheCameraStaysWhereItWasPut) {
    VirtualCamera& a = View("a", 10, {1, 0, 0});
    RunFrames();
    a.SetEnabled(false);
    RunFrames();
    // Set by hand with no live camera; a brain that kept writing its last view would overwrite it.
    camera->Object().SetPosition({7, 7, 7});
    RunFrames(3);
    EXPECT_EQ(Position(), Vec3(7));
    EXPECT_FALSE(brain->ActiveVirtualCamera());

    a.SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(IsAt(a));
    // The second activation has no previous camera either, although the same one was live before
    // the gap.
    EXPECT_THAT(activations, ElementsAre(Pair("a", "none"), Pair("a", "none")));
}

TEST_F(CameraBrainTest, TheBodyFollowsAtItsDistanceAlongTheViewAndTheComposerAims) {
    SceneObject& avatar = SceneObject::Create("avatar");
    avatar.SetPosition({3, 0, 4});
    VirtualCamera& main =
        Spawn(R"({"rotation": [30, 0, 0], "VirtualCamera": {"body": {"distance": 18, "offset": [0, 1, 0]}}})")
            .Require<VirtualCamera>();
    main.follow = avatar;
    RunFrames();
    // The body sits 18 back along its own forward direction from the followed position plus
    // offset, here (3, 0, 4) + (0, 1, 0).
    const Vec3 forward = Euler(30, 0, 0) * axis::Forward;
    EXPECT_TRUE(Approximately(Position(), Vec3(3, 1, 4) - forward * 18.f));

    avatar.SetPosition({-5, 0, 0});
    avatar.SetEulerAngles({0, 90, 0});
    main.body->offset = {0, 1, 2};
    RunFrames();
    // The offset turns with the avatar: at a yaw of 90 degrees its forward is +x, so (0, 1, 2)
    // becomes (2, 1, 0), and from (-5, 0, 0) that leads to (-3, 1, 0). The view direction does not
    // turn along.
    EXPECT_TRUE(Approximately(Position(), Vec3(-3, 1, 0) - forward * 18.f));

    main.aim = AimComposer{.offset = {0, 0, 1}};
    main.lookAt = avatar;
    RunFrames();
    // The aim offset turns in the same way, from (0, 0, 1) to (1, 0, 0), so the point looked at is
    // (-4, 0, 0).
    EXPECT_TRUE(Approximately(camera->Object().Forward(), Normalized(Vec3(-4, 0, 0) - Position())));

    // Without targets, body and aim must leave the camera where it is and not pull it towards the
    // origin.
    main.follow = nullptr;
    main.lookAt = nullptr;
    const Vec3 left = Position();
    RunFrames();
    EXPECT_EQ(Position(), left);
}

TEST_F(CameraBrainTest, BrainsOfDifferentChannelsKeepToTheirOwnCameras) {
    SceneObject& viewer = SceneObject::Create("viewer");
    viewer.AddComponent<Camera>();
    CameraBrain& own = viewer.AddComponent<CameraBrain>();
    own.channel = 1;
    View("tour", 10, {1, 0, 0});
    // Its priority is below that of the other camera, so it can win only because the channels are
    // judged apart. The channel is set before a frame runs.
    View("resort", 5, {2, 0, 0}).channel = 1;
    RunFrames();
    EXPECT_EQ(Name(brain->ActiveVirtualCamera()), "tour");
    EXPECT_EQ(Name(own.ActiveVirtualCamera()), "resort");
    EXPECT_EQ(viewer.Position(), Vec3(2, 0, 0));
}

TEST_F(CameraBrainTest, TheBlendEventComesOnceAfterEachBlendButNotForTheFirstCamera) {
    brain->SetDefaultBlend(1);
    VirtualCamera& a = View("a", 10, {0, 0, 0});
    // Longer than the one-second blend, so an event wrongly raised for the first camera would have
    // arrived by now.
    RunFrames(40);
    EXPECT_THAT(blendsCompleted, IsEmpty());

    View("b", 20, {10, 0, 0});
    int framesBlending = 0, framesAfter = 0;
    while (blendsCompleted.empty()) {
        RunFrames();
        ++(brain->IsBlending() ? framesBlending : framesAfter);
        // The helper looks at intervals, so the event may come up to CheckInterval seconds after
        // the blend, here turned into frames with one to spare. The limit also ends the loop if no
        // event comes.
        ASSERT_LE(framesAfter, 1 + int(CameraBlendEventHelper::CheckInterval * 30));
    }
    EXPECT_EQ(framesBlending, 30);
    RunSeconds(1);
    EXPECT_THAT(blendsCompleted, ElementsAre(Pair("b", "a")));

    // One that begins in the middle of another only changes where it came from.
    View("c", 30, {0, 10, 0});
    RunFrames(15);
    // Half way into the blend from b to c. That blend is never reported as complete; the one event
    // that follows names a as live and c as left.
    a.SetPriority(40);
    RunSeconds(2);
    EXPECT_THAT(blendsCompleted, ElementsAre(Pair("b", "a"), Pair("a", "c")));

    // A cut is no blend, and nothing waits for it to end.
    brain->SetDefaultBlend({BlendStyle::Cut});
    // Dropping a to 0 leaves c, at 30, as the highest, reached by a cut.
    a.SetPriority(0);
    RunSeconds(1);
    EXPECT_THAT(activations.back(), Pair("c", "none"));
    EXPECT_THAT(blendsCompleted, ElementsAre(Pair("b", "a"), Pair("a", "c")));
}

}  // namespace
}  // namespace plinth
