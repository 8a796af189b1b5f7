#include "engine/assets/Json.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/sky/Sky.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "hosts/driver/ScreenProbe.h"
#include "modelhouse/exhibits/ModelhouseResortVRPopup.h"
#include "modelhouse/viewers/ModelhouseGalleryLoader.h"
#include "modelhouse/viewers/ModelhouseGalleryScrollView.h"
#include "modelhouse/viewers/ModelhouseResort.h"
#include "modelhouse/viewers/ModelhouseResortVRUI.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/viewers/ResortColoring.h"
#include "tests/scenarios/Viewer.h"

#include <cstdlib>

namespace plinth {
namespace {

using namespace testing;
using modelhouse::ModelhouseResortVRUI;

/// The resort viewer over the tour's own resort, opened as its beacon opens it.
class Resort : public Viewer {
protected:
    void EnterTour(LaunchSpec spec = {}) {
        spec.mode = "Modelhouse";
        spec.options.insert({{"modelhouse_id", "101"}, {"campaign_id", "5001"}});
        Launch(spec);
        // No frame is looked at but a screenshot, which draws the viewer's picture afresh; drawing it into its
        // texture in every frame would take most of each scenario's time.
        Drive().drawsTextures = false;
        WaitText("입장하기");
        TapText("입장하기");
        Drive().WaitState("MetaMain");
        WaitText("화면을 누르면 시작해요");
        Seconds(2);
        TapText("화면을 누르면 시작해요");
        Seconds(0.5);
    }

    /// As the resort's beacon does once the avatar stands at it.
    ModelhouseResortVRUI& OpenViewer() {
        Service<Scenes>().FindComponent<modelhouse::ModelhouseResortVRPopup>(Inactive::Include)->PopUp();
        Frames(1);
        ModelhouseResortVRUI& viewer = Screen();
        WaitUntil([&] { return !viewer.IsFlyingIn(); }, "the fly-in");
        return viewer;
    }

    /// As a visitor does: walks with the joystick through the lobby's east doorway into the exhibition, taps the
    /// resort's beacon to walk up to it, and then its title.
    ModelhouseResortVRUI& WalkUpAndOpenViewer() {
        const auto avatar = [] { return Service<Scenes>().Find("ModelhousePlayerController/Player"); };
        const auto walk = [&](Vec2 towards, std::string_view what, auto arrived) {
            WaitUntil(
                [&] {
                    Drive().Drag({270, 600}, Vec2(270, 600) + towards);
                    return arrived(avatar()->Position());
                },
                what);
        };
        walk({0, -120}, "a walk north to the doorway", [](Vec3 at) { return at.z > -9.8f; });
        walk({120, 0}, "a walk east into the exhibition", [](Vec3 at) { return at.x > 10; });
        // The beacon itself lies under the tour's buttons; its bubble stands above them.
        Seconds(1);
        TapText("!");
        const Vec3 stop = Service<Scenes>().Find("ResortBeacon/stopPoint")->Position();
        WaitUntil([&] { return Distance(avatar()->Position(), stop) < 0.1f; }, "arrival at the resort's beacon");
        Seconds(1);
        TapText("단지 구성 보기");
        WaitUntil(ScreenShown<ModelhouseResortVRUI>, "the resort viewer");
        ModelhouseResortVRUI& viewer = Screen();
        WaitUntil([&] { return !viewer.IsFlyingIn(); }, "the fly-in");
        return viewer;
    }

    static ModelhouseResortVRUI& Screen() {
        return *Service<Scenes>().FindComponent<ModelhouseResortVRUI>(Inactive::Include);
    }
    static SkyClock& Clock() { return Service<Scenes>().FindComponent<Sky>(Inactive::Include)->clock; }
    /// The brightest of the directional lights that shine: the one that lights every frame.
    static float Sunlight() {
        float brightest = 0;
        for (const Ref<Light>& light : Service<Scenes>().FindComponents<Light>())
            if (light->type == LightType::Directional && light->IsActiveAndEnabled())
                brightest = std::max(brightest, light->intensity);
        return brightest;
    }
    static bool Shown(std::string_view name) {
        const Ref<SceneObject> object = Screen().Object().FindDescendant(name);
        return object && object->ActiveInHierarchy();
    }
    void Back() { Drive().PressKey("Escape"); }
    void WaitBlend() {
        WaitUntil([] { return !Screen().IsCameraBlending(); }, "the blend");
    }
};

TEST_F(Resort, FliesInThenAnAreaDimsTheRestAndDeviceBackWalksOutInOrder) {
    EnterTour();
    ModelhouseResortVRUI& viewer = WalkUpAndOpenViewer();
    EXPECT_TRUE(Shown("safe_area"));
    TapObject("tutorial");
    Look("resort-day");

    TapObject("4_Golf");
    WaitBlend();
    WaitUntil([] { return Shown("GalleryButton"); }, "the area's modal");
    EXPECT_THAT(VisibleTexts(), Contains("골프연습장"));
    Seconds(0.5);
    Look("resort-golf");

    // The rest of the resort is dimmed, the golf range keeps its own colours.
    const auto& normal = viewer.Coloring()->NormalColors();
    int dimmed = 0;
    for (const Ref<MeshRenderer>& renderer : viewer.Coloring()->Renderers())
        for (const MaterialPtr& material : renderer->InstanceMaterials())
            if (material->name.find("Tree") == std::string::npos && normal.contains(material.get()) &&
                renderer->Object().Name() != "Golf_Range" && material->ShaderHasProperty(property::BaseColor))
                dimmed += material->GetColor(property::BaseColor).r == 65 / 255.f;
    EXPECT_GT(dimmed, 10);

    TapObject("GalleryButton");
    Seconds(0.6);
    auto& gallery = Screen().Object().Require<modelhouse::ModelhouseGalleryScrollView>("GalleryScrollView");
    EXPECT_EQ(gallery.ItemCount(), 12);
    EXPECT_EQ(gallery.SelectedIndex(), 0);
    EXPECT_FALSE(Shown("PrevImageButton"));
    EXPECT_FALSE(Shown("LoadingIndicator"));
    Look("resort-gallery");
    // The photos came as files: the one drawn has given its pixels up to the GPU, and the rest were never decoded.
    for (int i = 0; i < gallery.ItemCount(); ++i)
        EXPECT_TRUE(gallery.Item(i).texture->Pixels().Empty()) << i;
    TapObject("NextImageButton");
    Seconds(0.5);
    EXPECT_EQ(gallery.SelectedIndex(), 1);
    EXPECT_EQ(gallery.Item(1).texture->name, "1");

    Back();
    Frames(2);
    EXPECT_FALSE(Shown("GalleryBoard"));
    EXPECT_EQ(viewer.SelectedArea(), 4);
    Back();
    WaitBlend();
    EXPECT_EQ(viewer.SelectedArea(), -1);
    Seconds(0.5);
    EXPECT_TRUE(Shown("Close"));

    // The sky lounge ends its blend under its picture, and the picture goes with the way back.
    TapObject("2_SkyLounge");
    WaitBlend();
    EXPECT_TRUE(Shown("ViewportBG"));
    EXPECT_EQ(Screen().Object().Require<CanvasGroup>("ViewportBG").alpha, 1);
    Look("resort-skylounge");
    WaitUntil([] { return Shown("Back"); }, "the area's modal");
    Back();
    WaitBlend();
    EXPECT_FALSE(Shown("ViewportBG"));

    Back();
    Frames(2);
    EXPECT_FALSE(viewer.IsVisible());
    WaitText("다음 공간");
}

TEST_F(Resort, TheNightLightsTheWindowsHourByHourAndClosingMidRunLeavesTheTourAtOne) {
    EnterTour();
    Look("tour-day");
    const float day = Sunlight();
    ModelhouseResortVRUI& viewer = OpenViewer();
    TapObject("tutorial");
    Look("resort-day");
    TapObject("toggle_daynight");
    EXPECT_FALSE(Shown("safe_area"));
    const auto lit = [](std::string_view windows) {
        return Screen().Object().Require<MeshRenderer>(windows).InstanceMaterials().at(0)->HasKeyword("_EMISSION");
    };
    const auto leafColor = [] {
        for (const Ref<SceneObject>& tree :
             Screen().Object().GetComponentInChildren<modelhouse::ModelhouseResort>()->TreesObjects)
            for (const MaterialPtr& material : tree->Require<MeshRenderer>().InstanceMaterials())
                if (material->name.find("Leaf") != std::string::npos)
                    return material->GetColor();
        throw std::logic_error("The resort has no leaves");
    };
    const Color leaves = leafColor();
    WaitUntil([] { return Clock().Hour() == 19; }, "seven in the evening");
    Frames(1);
    // Groups A and D light at seven, with the spot lights; B and C wait for eight and nine.
    EXPECT_TRUE(lit("Tower_North_Windows"));
    EXPECT_TRUE(lit("Terrace_Windows"));
    EXPECT_FALSE(lit("Tower_South_Windows"));
    EXPECT_FALSE(lit("Condominium_Windows"));
    EXPECT_TRUE(Screen().Object().Require("Spot_0").ActiveSelf());
    WaitUntil([&] { return !viewer.IsClockRunning(); }, "the night");
    EXPECT_EQ(Clock().Hour(), 1);
    EXPECT_EQ(Clock().progress, TimeProgress::Stopped);
    EXPECT_TRUE(Shown("safe_area"));
    EXPECT_TRUE(lit("Condominium_Windows"));
    EXPECT_EQ(leafColor(), leaves);
    // The trees keep their colour, so only the sky can darken them: no day light may be left shining.
    Seconds(0.5);
    EXPECT_LT(Sunlight(), 0.2f) << "the sunlight at night";
    Look("resort-night");

    // Device back mid-run: the clock stops at the tour's hour.
    TapObject("toggle_daynight");
    Frames(3);
    EXPECT_TRUE(viewer.IsClockRunning());
    Back();
    Frames(2);
    EXPECT_FALSE(viewer.IsVisible());
    EXPECT_EQ(Clock().Hour(), 13);
    EXPECT_EQ(Clock().progress, TimeProgress::Stopped);
    Seconds(1);
    EXPECT_EQ(Clock().Hour(), 13);
    EXPECT_FLOAT_EQ(Sunlight(), day);
    Look("tour-after-night");
}

TEST_F(Resort, GalleriesWithGapsOrNoPhotosOpenAndAReopeningStartsFromTheOverview) {
    EnterTour();
    ModelhouseResortVRUI& viewer = OpenViewer();
    TapObject("tutorial");
    auto& gallery = Screen().Object().Require<modelhouse::ModelhouseGalleryScrollView>("GalleryScrollView");
    // Small areas have their markers only near by; the list has them all.
    const auto select = [&](std::string_view entry) {
        TapObject("area_list_button");
        TapObject(entry);
    };
    const auto openGallery = [&](std::string_view entry) {
        select(entry);
        WaitBlend();
        WaitUntil([] { return Shown("BottomModal") && !Shown("LoadingIndicator"); }, "the area's modal");
        Seconds(0.5);
        Screen().Click("GalleryButton");
        Seconds(0.6);
        EXPECT_FALSE(Shown("LoadingIndicator")) << entry;
        EXPECT_FALSE(Shown("PrevImageButton")) << entry;
    };
    const auto leave = [&] {
        Back();
        Frames(2);
        Back();
        WaitBlend();
        Seconds(0.5);
    };

    // The tower's third photo is not served: its gallery closes the gap.
    openGallery("area_0");
    std::vector<std::string> names;
    for (int i = 0; i < gallery.ItemCount(); ++i)
        names.push_back(gallery.Item(i).texture->name);
    EXPECT_THAT(names, ElementsAre("0", "1", "3", "4"));
    // Paged forward, it leaves the next gallery nothing to page back to.
    TapObject("NextImageButton");
    Seconds(0.5);
    EXPECT_EQ(gallery.SelectedIndex(), 1);
    leave();

    // None listed, or none that answers.
    openGallery("area_11");
    EXPECT_EQ(gallery.ItemCount(), 0);
    EXPECT_EQ(gallery.SelectedIndex(), 0);
    EXPECT_FALSE(Shown("NextImageButton"));
    Look("resort-empty-gallery");
    leave();
    for (int number = 1; number <= 12; ++number)
        service.Inject(fmt::format("/Golf_Gallery{}.jpg", number), sample::Fault::Status(404));
    openGallery("area_4");
    EXPECT_EQ(gallery.ItemCount(), 0);
    leave();

    // Device back while an area's photos still load closes the screen; the next opening shows the overview.
    service.Inject("/Fitness_Gallery2.jpg", sample::Fault::Stall());
    select("area_5");
    WaitBlend();
    EXPECT_TRUE(Shown("LoadingIndicator"));
    Back();
    Frames(2);
    EXPECT_FALSE(viewer.IsVisible());
    OpenViewer();
    EXPECT_EQ(viewer.SelectedArea(), -1);
    for (const char* shown : {"Close", "LeftBottom", "RightBottom", "Beacons"})
        EXPECT_TRUE(Shown(shown)) << shown;
    for (const char* hidden : {"BottomModal", "Back", "GalleryBoard", "LoadingIndicator"})
        EXPECT_FALSE(Shown(hidden)) << hidden;

    // The stalled photo went with the area it was for: the next area opens as soon as its own photos are there, and
    // the stalled one never lands once it is let go.
    const auto& loader = *Service<Scenes>().FindComponent<modelhouse::ModelhouseGalleryLoader>(Inactive::Include);
    const double began = Time::Unscaled();
    select("area_6");
    WaitBlend();
    WaitUntil([] { return Shown("BottomModal") && !Shown("LoadingIndicator"); }, "the next area's modal");
    // Well within the time that a stalled download takes to give up.
    EXPECT_LT(Time::Unscaled() - began, 5);
    service.Heal();
    Seconds(1);
    EXPECT_TRUE(loader.GetGalleryTextures(modelhouse::ResortAreaNames::Fitness).empty());
    Back();
    WaitBlend();
    Seconds(0.5);

    // The module may go while a download hangs.
    service.Inject("/Fitness_Gallery2.jpg", sample::Fault::Stall());
    select("area_5");
    WaitBlend();
    DestroyModule();
    service.Heal();
}

// A marker tapped early in the fly-in takes the camera to its area before the fly-in ends, and the model stays still
// under the finger there, through the fly-in's end and the tutorial; the night toggle tapped on the way back is not
// taken, and shows that it is not.
TEST_F(Resort, AnAreaEnteredDuringTheFlyInHoldsTheModelAndTheWayBackTakesNoToggle) {
    EnterTour();
    Service<Scenes>().FindComponent<modelhouse::ModelhouseResortVRPopup>(Inactive::Include)->PopUp();
    Frames(1);
    ModelhouseResortVRUI& viewer = Screen();
    Seconds(1);
    // The marker moves with the flight, so it is touched where it is now.
    const std::optional<Vec2> golf = host::PlaceOfObject("4_Golf");
    ASSERT_TRUE(golf);
    Tap({golf->x, float(plinth::Screen::Height()) - golf->y});
    ASSERT_EQ(viewer.SelectedArea(), 4);
    WaitBlend();
    ASSERT_TRUE(viewer.IsFlyingIn());
    WaitUntil([&] { return !viewer.IsFlyingIn(); }, "the fly-in");
    // The first opening's tutorial comes with the fly-in's end, here over the area.
    TapObject("tutorial");
    const auto turned = [&] {
        const float before = viewer.Rig()->YawAngle();
        Drive().Drag({120, 300}, {420, 300});
        Frames(2);
        return viewer.Rig()->YawAngle() != before;
    };
    EXPECT_FALSE(turned()) << "in the area";

    auto& toggle = Screen().Object().Require<Toggle>("toggle_daynight");
    TapObject("Back");
    WaitUntil([] { return Shown("toggle_daynight"); }, "the overview's controls");
    TapObject("toggle_daynight");
    ASSERT_TRUE(viewer.IsCameraBlending());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(Shown("ToggleDay"));
    EXPECT_FALSE(Shown("ToggleNight"));
    EXPECT_FALSE(viewer.IsClockRunning());

    WaitBlend();
    EXPECT_TRUE(turned()) << "in the overview";
    // The next tap is the first that counts: it goes to the night.
    TapObject("toggle_daynight");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(viewer.IsClockRunning());
    WaitUntil([&] { return !viewer.IsClockRunning(); }, "the night");
    EXPECT_EQ(Clock().Hour(), 1);
}

// A bundle may leave an area without what its view needs: that area is not entered and the log names it, the other
// areas open, and the visitor can leave.
TEST_F(Resort, AnAreaThatTheBundleLeavesIncompleteIsNotEntered) {
    EnterTour();
    ModelhouseResortVRUI& viewer = OpenViewer();
    TapObject("tutorial");
    auto& resort = *Service<Scenes>().FindComponent<modelhouse::ModelhouseResort>(Inactive::Include);
    auto& loader = *Service<Scenes>().FindComponent<modelhouse::ModelhouseGalleryLoader>(Inactive::Include);
    const auto viewpoints = resort.CamTransforms;
    const auto start = resort.startVirtualCamera, finish = resort.finishVirtualCamera;
    const std::vector<modelhouse::GalleryImageFileInfo> photos = loader.galleryImageFileInfos;
    const std::pair<std::string_view, std::function<void()>> faults[] = {
        {"no viewpoint", [&] { resort.CamTransforms[4] = {}; }},
        {"too few viewpoints", [&] { resort.CamTransforms.resize(4); }},
        {"no camera to blend to", [&] { resort.finishVirtualCamera = {}; }},
        {"no camera to blend back from", [&] { resort.startVirtualCamera = {}; }},
        {"too short a list of photos", [&] { loader.galleryImageFileInfos.resize(4); }},
    };
    for (const auto& [fault, make] : faults) {
        make();
        TapObject("4_Golf");
        Seconds(2);
        EXPECT_EQ(viewer.SelectedArea(), -1) << fault;
        EXPECT_FALSE(viewer.IsCameraBlending()) << fault;
        EXPECT_TRUE(Shown("Close")) << fault;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Golf"))) << fault;
        resort.CamTransforms = viewpoints;
        resort.startVirtualCamera = start;
        resort.finishVirtualCamera = finish;
        loader.galleryImageFileInfos = photos;
    }

    TapObject("3_InfinityPool");
    WaitBlend();
    WaitUntil([] { return Shown("Back"); }, "the area's modal");
    Back();
    WaitBlend();
    TapObject("Close");
    Frames(2);
    EXPECT_FALSE(viewer.IsVisible());
}

// With the stage's web host and its CDN at two addresses, a page or a picture asked of the wrong one shows.
TEST_F(Resort, TheFilmIsAPageOfTheWebHostAndThePhotosComeFromTheCdn) {
    sample::SampleService web;
    EnterTour({.webHost = web.Address()});
    OpenViewer();
    TapObject("tutorial");
    TapObject("4_Golf");
    WaitBlend();
    WaitUntil([] { return Shown("GalleryButton"); }, "the area's modal");
    EXPECT_THAT(service.Requests("/Golf_Gallery1.jpg"), SizeIs(1));
    EXPECT_THAT(service.Requests("/Golf_GalleryIcon.png"), SizeIs(1));
    EXPECT_THAT(web.Requests("/modelhouse/gallery_images/Golf_Gallery1.jpg"), IsEmpty());
    TapObject("Back");
    WaitBlend();

    TapObject("videoplayButton");
    WaitUntil([&] { return !web.Requests("/offer/resort-movie").empty(); }, "the film's page");
    EXPECT_THAT(service.Requests("/offer/resort-movie"), IsEmpty());
    DestroyModule();
}

// Each control counts once for each use, under the viewer's screen and the advertisement's name; reopening after
// the night counts the toggle's return to day.
TEST_F(Resort, EveryControlIsCountedUnderTheViewersScreen) {
    EnterTour({.options = {{"pinpoint", AnonymousAnalytics()}}});
    ModelhouseResortVRUI& viewer = OpenViewer();
    TapObject("tutorial");
    for (int area = 0; area < 12; ++area) {
        TapObject("area_list_button");
        TapObject(fmt::format("area_{}", area));
        WaitBlend();
        WaitUntil([] { return Shown("Back"); }, "the area's modal");
        TapObject("Back");
        WaitBlend();
    }
    TapObject("4_Golf");
    WaitBlend();
    WaitUntil([] { return Shown("Back"); }, "the area's modal");
    TapObject("Back");
    WaitBlend();
    for (const char* control : {"button_topview", "button_topview", "button_zoomin", "button_zoomout"}) {
        TapObject(control);
        Seconds(1);
    }
    TapObject("toggle_daynight");
    WaitUntil([&] { return !viewer.IsClockRunning(); }, "the night");
    TapObject("Close");
    Frames(2);
    OpenViewer();
    WaitUntil([&] { return !viewer.IsClockRunning(); }, "the day");
    TapObject("videoplayButton");
    TapObject("ReturnButton");

    constexpr const char* Resort = "분양3D투어단지구성보기";
    constexpr const char* Harbour = "코르반타하버뷰";
    const auto click = [&](Attributes attributes) {
        attributes.insert({{"screen_name", Resort}, {"ad_name", Harbour}});
        return std::pair{std::string("HS_SCREEN_CLICK"), std::move(attributes)};
    };
    const std::pair<std::pair<std::string, Attributes>, int> expected[] = {
        {{"HS_SCREEN_VIEW", {{"screen_name", Resort}, {"ad_name", Harbour}}}, 2},
        {{"HS_SCREEN_CLICK", {{"screen_name", "분양3D투어"}, {"ad_name", Harbour}, {"button_name", "단지구성보기"}}},
         2},
        {click({{"button_name", "메뉴"}}), 12},
        {click({{"button_name", "타워형"}, {"dialog_name", "생활형숙박시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "테라스형"}, {"dialog_name", "생활형숙박시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "스카이라운지"}, {"dialog_name", "부대시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "인피니티풀"}, {"dialog_name", "부대시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "골프연습장"}, {"dialog_name", "부대시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "피트니스"}, {"dialog_name", "부대시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "판매시설"}, {"dialog_name", "리조트시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "콘도미니엄"}, {"dialog_name", "리조트시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "30m다이빙풀"}, {"dialog_name", "리조트시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "가든형스파"}, {"dialog_name", "리조트시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "글램핑장"}, {"dialog_name", "리조트시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "유적공원"}, {"dialog_name", "리조트시설"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "골프연습장"}, {"dialog_name", "부대시설"}}), 1},
        {click({{"button_name", "뒤로가기"}}), 13},
        {click({{"button_name", "스카이뷰"}, {"status", "on"}}), 1},
        {click({{"button_name", "스카이뷰"}, {"status", "off"}}), 1},
        {click({{"button_name", "확대"}}), 1},
        {click({{"button_name", "축소"}}), 1},
        {click({{"button_name", "일조량"}}), 2},
        {click({{"button_name", "영상보기"}, {"section_name", "메뉴"}}), 1},
        {click({{"button_name", "닫기"}}), 1},
    };
    const auto count = [&](const std::pair<std::string, Attributes>& wanted) {
        return std::ranges::count(RecordedEvents(), wanted);
    };
    // Each event is sent on its own, so the last one sent may arrive ahead of others.
    WaitUntil(
        [&] {
            const auto events = RecordedEvents();
            return std::ranges::all_of(
                expected, [&](const auto& each) { return std::ranges::count(events, each.first) >= each.second; });
        },
        "every event");
    const auto ofViewer = [&](const Attributes& attributes) {
        return attributes.contains("screen_name") && attributes.at("screen_name") == Resort;
    };
    long counted = 0;
    for (const auto& [event, times] : expected) {
        EXPECT_EQ(count(event), times) << event.first << " " << Json(event.second).dump();
        counted += ofViewer(event.second) ? times : 0;
    }
    // Nothing else was counted, in whatever order the events arrived.
    const auto events = RecordedEvents();
    EXPECT_EQ(std::ranges::count_if(events, [&](const auto& event) { return ofViewer(event.second); }), counted);
}

}  // namespace
}  // namespace plinth
