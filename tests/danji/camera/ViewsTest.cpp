/*
 * Checks the camera's views and the flights between them: poses, durations, messages, and the
 * pipeline, overlays and textures that go with a view. The tests walk from the complex to the
 * tower, into a flat and onto its plan, then back, and compare where the camera rests. Arrive
 * waits for the end of a flight and, where timing matters, supplies its length. Some tests run a
 * few frames more before they compare a pose, which lets it settle. TakeHeard is called before a
 * flight to drop older messages, so that the list after it holds that flight alone.
 */
#include "danji/camera/DanjiRendertextureCenter.h"
#include "danji/camera/PipelineAssetChanger.h"
#include "engine/render/PipelineSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Volume.h"
#include "engine/system/Screen.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "tests/danji/camera/CameraTest.h"

namespace plinth::danji {
namespace {

using testing::ElementsAre;
using CameraViews = CameraTest;

TEST_F(CameraViews, TheFlyInComesStraightDownAndRestsLookingNorth) {
    camera->Begin(100, true);
    const Vec3 start = camera->Position();
    EXPECT_THAT(camera->Forward(), IsNear(axis::Down, 1e-4f));

    camera->BeginIntroView();
    EXPECT_NEAR(Arrive(DanjiView), 2.55f, 0.07f);
    EXPECT_THAT(TakeHeard(), ElementsAre("to IntroView", "in IntroView", "to DanjiView", "in DanjiView"));

    RunFrames(5);
    // The camera drops by introInitHeight, 200, and does not move sideways; the turn from straight
    // down to a pitch of 50 degrees happens on the way.
    EXPECT_THAT(camera->Position(), IsNear(start - Vec3(0, 200, 0), 0.01f));
    EXPECT_THAT(camera->Forward(), IsNear(Euler(50, 0, 0) * axis::Forward, 1e-3f));
    EXPECT_NEAR(Radius(), 400, 0.01f);
    EXPECT_NEAR(camera->Pivot().y, 5 + 9.36f, 0.01f);
    EXPECT_TRUE(camera->GetViewBounds().Contains(WithY(camera->Pivot(), 5))) << "low buildings are in view too";
}

TEST_F(CameraViews, AComplexWithoutBuildingsCanStillBeOrbited) {
    OpenComplex(0);
    // A tallest height of 0 must not collapse the orbit's radius to nothing.
    EXPECT_GT(Radius(), 50);
    EXPECT_LE(Radius(), 400);
}

TEST_F(CameraViews, GoingBackRestoresEachPose) {
    OpenComplex();
    Drag({60, 30});
    const Vec3 overComplex = camera->Position();

    OpenTower();
    const Vec3 beforeTower = camera->Position();
    // The camera stands 110 m off the south face: z = 30 - 110 = -80.
    EXPECT_NEAR(beforeTower.z, Tower.min.z - 110, 0.01f);
    EXPECT_THAT(camera->Forward(), IsNear(axis::Forward, 1e-3f));
    EXPECT_EQ(Overlays().Dimming(), 0.5f);
    // Units are left out of the picture in the building view and come back in the window view.
    EXPECT_FALSE(camera->GetCamera().cullingMask.Contains(DanjiLayer::DanjiHo));

    TakeHeard();
    EnterFlat();
    Arrive(WindowView);
    EXPECT_THAT(TakeHeard(), ElementsAre("to WindowView", "entering", "in WindowView"));
    // eyeBackOffset moves the camera away from the window, deeper into the flat, to z = 31.9.
    EXPECT_THAT(camera->Position(), IsNear(Eye + Vec3(0, 0, 1.4f), 1e-3f));
    EXPECT_THAT(camera->Forward(), IsNear(axis::Back, 1e-3f));
    EXPECT_EQ(FieldOfView(), 85);
    EXPECT_TRUE(camera->GetCamera().cullingMask.Contains(DanjiLayer::DanjiHo));

    // Changes both pose and gaze, so the return from the plan is compared with what the user left
    // and not with the default pose.
    Drag({100, 40});
    const Vec3 inFlat = camera->Position(), gaze = camera->Forward();
    camera->FocusHoDetail(Flat, true);
    Arrive(HoDetail);
    // The plan is seen from above with north at the top of the screen.
    EXPECT_THAT(camera->Rotation() * axis::Up, IsNear(axis::Forward, 1e-3f));

    camera->UnfocusHoDetail();
    Arrive(WindowView);
    EXPECT_THAT(camera->Position(), IsNear(inFlat, 1e-3f));
    EXPECT_THAT(camera->Forward(), IsNear(gaze, 1e-3f));

    TakeHeard();
    camera->UnfocusHoWindowPoint();
    EXPECT_NEAR(Arrive(DongView), 1.5f, 0.04f);
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("to DongView", "leaving", "in DongView"));
    EXPECT_THAT(camera->Position(), IsNear(beforeTower, 0.01f));
    EXPECT_EQ(FieldOfView(), DefaultFieldOfView);

    camera->UnfocusDong();
    Arrive(DanjiView);
    RunFrames(2);
    EXPECT_THAT(camera->Position(), IsNear(overComplex, 0.1f));
    EXPECT_EQ(Overlays().Dimming(), 0);
}

TEST_F(CameraViews, ABuildingStaysOnScreenOnTheWayToIt) {
    OpenComplex();
    // Checks every frame of the flight and not just its end. The extra parentheses keep the
    // preprocessor from splitting the braces at their comma.
    for (camera->FocusDong(Tower.Center(), Tower); camera->IsStateChanging(); RunFrames())
        ASSERT_TRUE((Rect{Vec2(0), Vec2(1)}.Contains(camera->GetCamera().WorldToViewport(camera->Pivot()))));
}

TEST_F(CameraViews, AStartInsideAUnitLeadsBackToItsBuildingAndTheOverview) {
    // Must be subscribed before BeginIntroView: the handler is what starts the flight into the
    // flat.
    Dispatcher::Get<MessageIntroDongHoViewEnd>().Add(this, [this] { EnterFlat(); });
    camera->Begin(100, false);
    camera->BeginIntroView();
    Arrive(WindowView);

    camera->UnfocusHoWindowPoint();
    Arrive(DongView);
    // The building view was never visited, so there is no pose to restore. The camera takes the
    // default one: the tower's centre in x and y, and 110 m off the south face.
    EXPECT_THAT(camera->Position(), IsNear(Vec3(40, 55, -80), 0.01f));

    camera->UnfocusDong();
    Arrive(DanjiView);
    EXPECT_NEAR(Radius(), 400, 0.01f);
    EXPECT_NEAR(camera->EulerAngles().x, 50, 0.01f);
}

TEST_F(CameraViews, EveryFlightInEndsAndKeepsOutOfTheBuildingUntilTheWindow) {
    const struct {
        const char* name;
        Vec3 eye, window;
        Bounds flat;
    } cases[] = {
        {"straight ahead", {40, 55, 30.5f}, {40, 55, 30}, {{35, 53, 30}, {45, 56, 45}}},
        {"on the far side", {36, 52, 44.5f}, {36, 52, 45}, Flat},
        {"eye outside the unit", Eye, Window, {Vec3(0), Vec3(1)}},
        {"eye in the window", Window, Window, Flat},
    };
    OpenComplex();
    for (const auto& [name, eye, window, flat] : cases) {
        SCOPED_TRACE(name);
        camera->FocusDong(Tower.Center(), Tower);
        Arrive(DongView);

        EnterFlat(eye, window, flat);
        // A field of view of 85 marks the window view. Until then the camera may be inside the
        // tower only within 1 m of the eye.
        for (int frame = 0; frame < 300 && FieldOfView() != 85; frame++) {
            ASSERT_TRUE(!Tower.Contains(camera->Position()) || Distance(camera->Position(), eye) < 1);
            RunFrames();
        }
        Arrive(WindowView);
        // Allows for the step back of 1.4 m, in whichever direction it goes.
        EXPECT_THAT(camera->Position(), IsNear(eye, 1.41f));

        camera->UnfocusHoWindowPoint();
        Arrive(DongView);
        camera->UnfocusDong();
        Arrive(DanjiView);
    }
}

TEST_F(CameraViews, ThePlanFitsItsSquareAndLeadsToAnotherWindowShortOfTheWall) {
    // A wall of the projected flat, in the way of the step back that is tested below.
    AddBox({{40, 50, 30}, {40.5f, 53, 45}}, DanjiLayer::HoProjection);
    OpenComplex();
    OpenTower();
    EnterFlat();
    Arrive(WindowView);

    camera->FocusHoDetail(Flat, true);
    Arrive(HoDetail);
    const Camera& lens = camera->GetCamera();
    // Both points are at the ceiling's height and differ in z by the flat's 15 m, which runs up
    // the screen.
    const float length = lens.WorldToScreen(Flat.max).y - lens.WorldToScreen(WithY(Flat.min, Flat.max.y)).y;
    EXPECT_NEAR(length, 0.56f * 960 - 73, 0.5f);

    camera->MoveToWindowViewPoint({41.5f, 0, 40}, {42, 0, 40}, 52);
    Arrive(WindowView);
    // Stepping back 1.4 m from x = 41.5 would end at 40.1, inside the wall that reaches to 40.5.
    // The camera stops 0.15 m short of it, at 40.65.
    EXPECT_THAT(camera->Position(), IsNear(Vec3(40.65f, 52, 40), 1e-3f));
    EXPECT_THAT(camera->Forward(), IsNear(axis::Right, 1e-3f));
}

TEST_F(CameraViews, AForcedMoveThatABuildingCutsShortDoesNotGoOnAfterwards) {
    OpenComplex();
    // Interrupted after three frames. The return must lead to the point reached by then, not on
    // towards x = 300.
    camera->ForcePivotTo({300, 0, 0}, {});
    RunFrames(3);
    const Vec3 left = camera->Position();
    OpenTower();
    camera->UnfocusDong();
    Arrive(DanjiView);
    RunFrames(2);
    EXPECT_THAT(camera->Position(), IsNear(left, 0.1f));
}

TEST_F(CameraViews, AChangedSpeedLastsUntilTheComplexViewIsReached) {
    // Returns the time of the flight in but also flies back, and reaching the complex view is what
    // ends a changed speed. Hence the second visit is fast and the third is usual again.
    const auto timeVisit = [this] {
        camera->FocusDong(Tower.Center(), Tower);
        const float seconds = Arrive(DongView);
        camera->UnfocusDong();
        Arrive(DanjiView);
        return seconds;
    };
    OpenComplex();
    const float usual = timeVisit();
    camera->SetStateChangeSpeed(1);
    EXPECT_LT(timeVisit(), usual / 2);
    EXPECT_NEAR(timeVisit(), usual, 0.1f);
}

TEST_F(CameraViews, PicturesAreTakenFifteenDegreesFromTheFront) {
    // South is a yaw of 180 degrees, and 15 more make 195.
    const Vec3 side = Euler(0, 195, 0) * axis::Forward;
    OpenComplex();
    // Ignored here, since this picture can be taken only from the building view; the same call
    // works further down.
    camera->FocusItemDongView(Window, axis::Back);
    EXPECT_EQ(camera->GetState(), DanjiView);

    camera->FocusItemDanjiView(Tower.Center(), 5, axis::Back);
    EXPECT_LT(Arrive(DanjiViewScreenShot), 0.2f);
    // With the tower's centre at (40, 55, 37.5), this is about (-31.2, 202.5, -228.1).
    const Vec3 pose = WithY(Tower.Center() + side * 275.f, 202.5f);
    EXPECT_THAT(camera->Position(), IsNear(pose, 0.01f));
    camera->UnfocusItemDanjiView();
    Arrive(DanjiView);
    RunFrames(2);
    // Leaving the picture keeps the camera where it was taken, instead of going back to the
    // earlier pose.
    EXPECT_THAT(camera->Position(), IsNear(pose, 0.01f));

    OpenTower();
    camera->FocusItemDongView(Window, axis::Back);
    Arrive(DongViewScreenShot);
    EXPECT_THAT(camera->Position(), IsNear(Window + side * 100.f, 0.01f));
}

TEST_F(CameraViews, LandContactIsReportedOnlyInTheBuildingView) {
    std::vector<bool> reports;
    Dispatcher::Get<MessageDanjiCameraLandHitChanged>().Add(this, [&](bool hit) { reports.push_back(hit); });
    OpenComplex();
    // Aims 1 m above the land, low enough for the camera to touch it. One report comes for the
    // contact and one for its end on leaving.
    camera->FocusDong(WithY(Tower.Center(), 6), Tower);
    Arrive(DongView);
    camera->UnfocusDong();
    Arrive(DanjiView);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(CameraViews, ThePipelineFollowsTheViewWithinTheQualityTier) {
    // Has to be set before Init, after which the outline feature is expected to be off.
    Service<PlinthQualitySetting>().Outline = false;
    PipelineAssetChanger::Instance()->Init();
    // A reference, so later checks see the pipeline that is current at that time.
    const PipelineSettingsPtr& pipeline = Service<RenderSystem>().pipeline;
    const auto uses = [&](std::string name) {
        return pipeline == Service<MemorySource>().Load<PipelineSettings>("render/pipelines/" + name + ".json");
    };
    const auto blurs = [&] { return camera->Object().Require<Volume>("Global Volume").profile->depthOfField->active; };
    EXPECT_FALSE(pipeline->renderers[0]->Find("OutlineFeature")->active);

    OpenComplex();
    EXPECT_TRUE(uses("complex") && !blurs());
    OpenTower();
    EXPECT_TRUE(uses("building") && blurs());
    EnterFlat();
    Arrive(WindowView);
    EXPECT_TRUE(uses("window") && !blurs());

    camera->UnfocusHoWindowPoint();
    // On the way out the window's pipeline stays until the building view is reached.
    EXPECT_TRUE(uses("window"));
    Arrive(DongView);
    EXPECT_TRUE(uses("building") && blurs());
}

TEST_F(CameraViews, OnlyThePlansTextureKeepsItsSizeWhenTheScreenChanges) {
    auto& textures = camera->Object().Require<DanjiRendertextureCenter>("HoDetail");
    textures.Initialize(camera->GetCamera());
    Screen::Resize({800, 600});
    EXPECT_EQ(textures.Find(textures.HoDetailTexture)->Size(), IVec2(540, 960));
    EXPECT_EQ(textures.Find(textures.HoWebViewTexture)->Size(), IVec2(800, 600));
    // The texture already exists, so asking for it again gives a false result.
    EXPECT_FALSE(textures.Create(camera->GetCamera(), textures.HoDetailTexture, true));

    textures.Clear();
    EXPECT_FALSE(textures.HoDetailCamera().target);
}

}  // namespace
}  // namespace plinth::danji
