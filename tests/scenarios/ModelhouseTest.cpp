/*
 * Plays the 3D model house tour from launch to exit against the sample service: the intro, the
 * character choice, the walk, the beacons and the viewers and pages they open. The tests act
 * through taps, drags and keys, then poll the scene, the visible texts and the recorded requests
 * until the awaited state is reached, and only then make their checks. Modelhouse holds the shared
 * steps, while TypeViewer and BeaconPages add those for what a beacon opens and begin from
 * EnterTheTour. Most waits come in an order that matters, since a condition may already hold
 * before the step under test has begun.
 */
#include "engine/assets/Json.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/web/WebView.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/screens/ModelhouseDPad.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

#include "tests/scenarios/Viewer.h"

namespace plinth {

namespace {

using namespace testing;
using namespace modelhouse;

// Open or EnterTheTour has to come first, as the other helpers look into a launched viewer.
// EnterTheTour calls Open itself, so a test uses one or the other.
class Modelhouse : public Viewer {
protected:
    void Open(std::string id = "101", std::string marketingSource = "") {
        LaunchSpec spec{
            .mode = "Modelhouse",
            .options = {{"modelhouse_id", std::move(id)}, {"campaign_id", "5001"}, {"pinpoint", AnonymousAnalytics()}}};
        // Without a source the option is left out altogether rather than passed empty.
        if (!marketingSource.empty())
            spec.options["mkt_source"] = std::move(marketingSource);
        Launch(spec);
    }

    bool WasRecorded(std::string_view text) {
        return std::ranges::any_of(service.Requests("/events"), [&](const sample::Request& request) {
            return Json::parse(request.body).dump().find(text) != std::string::npos;
        });
    }

    void WaitFor(std::string_view state) { Drive().WaitState(state); }
    void Back() { Drive().PressKey("Escape"); }
    long Count(std::string_view heard) { return std::ranges::count(Heard(), heard); }

    // Enters with the character that is already selected, and returns once the start prompt has
    // been tapped, when the avatar can be walked.
    void EnterTheTour(std::string marketingSource = "") {
        Open("101", std::move(marketingSource));
        WaitText("입장하기");
        TapText("입장하기");
        WaitFor("MetaMain");
        WaitText("화면을 누르면 시작해요");
        Seconds(2);
        TapText("화면을 누르면 시작해요");
        Seconds(0.5);
    }
    // Looked up anew on each call, so no handle from an earlier launch is kept.
    static Ref<SceneObject> Avatar() { return Service<Scenes>().Find("ModelhousePlayerController/Player"); }
    /// Where the tour's camera shows a point of the scene, counted from the top as the driver counts.
    static Vec2 OnScreen(Vec3 world) {
        const Camera& camera = Service<Scenes>().Find("ModelhouseCameraController")->Require<Camera>();
        const Vec3 screen = camera.WorldToScreen(world);
        // WorldToScreen counts y from the bottom, so it is turned over: in a picture 960 pixels
        // high, a point 300 above the bottom comes out at 660.
        return {screen.x, float(camera.PixelSize().y) - screen.y};
    }
};

}  // namespace

TEST_F(Modelhouse, OneThatCannotBeHadEndsOnAScreenWithAWayOut) {
    // The first two ids would change the address if pasted into it, one by climbing a directory
    // and the other by starting a query. The third is well formed, but the service has no such
    // house.
    for (const char* id : {"../1", "1?x", "999"}) {
        Open(id);
        WaitText("모델하우스를 열 수 없어요");
        TapText("종료");
        EXPECT_EQ(WaitExit(), 0) << id;
    }
    std::vector<std::string> asked;
    for (const sample::Request& request : service.Requests())
        if (request.target.find("modelhouse") != std::string::npos)
            asked.push_back(request.target);
    // The malformed ids must be turned down before anything is requested, so the requests naming a
    // model house are for 999 alone. Each passes on an empty list, hence the check that there were
    // some.
    EXPECT_THAT(asked, AllOf(Not(IsEmpty()), Each(HasSubstr("/modelhouse/999"))));
}

TEST_F(Modelhouse, TheSceneLoadsOnlyOnceTheIntroHasPlayedASecondAndTheChoiceComesNoSoonerThanFiveSecondsIn) {
    Open();
    // Gives null until the intro's object exists, so it can be polled from before the object is
    // made.
    const auto intro = [] {
        const Ref<SceneObject> player = Service<Scenes>().Find("[ModelhouseIntro]");
        return player ? player->GetComponent<VideoPlayer>() : nullptr;
    };
    WaitUntil([&] { return intro() && intro()->IsPlaying(); }, "the intro's start");
    // Taking the position off the clock gives the moment playback began, however late the poll
    // noticed it: seen at 12.4 with the film at 0.4, the start is 12.0.
    const double started = Time::Unscaled() - intro()->Position();
    // Its first picture is shown within a frame of the clock's start.
    constexpr double Frame = 1.0 / 30;

    WaitUntil([] { return bool(Service<Scenes>().Find("[WaitForLoadFinish]")); }, "the scene's load");
    // This is a lower bound, so a poll that notices late cannot fail it. With the frame's
    // allowance the least time is 1 - 1/30, about 0.967 seconds, and about 4.967 for the choice
    // below.
    EXPECT_GE(Time::Unscaled() - started, 1 - Frame);
    WaitFor("CharacterSelect");
    EXPECT_GE(Time::Unscaled() - started, 5 - Frame);
}

TEST_F(Modelhouse, TheSecondCharacterChosenEntersTheTourBehindAWhiteFadeAndTheTourLeavesCleanly) {
    Open();
    WaitText("입장하기");
    // The dots count from zero and the analytics from one, so Dot_1 is the character recorded as
    // 캐릭터_2.
    TapObject("Dot_1");
    Seconds(1);
    TapText("입장하기");
    Seconds(1.2);
    WaitFor("CharacterSelect");
    WaitFor("MetaMain");
    EXPECT_TRUE(Service<Scenes>().Find("ModelhousePlayerController/Player"));
    EXPECT_FALSE(Service<Preferences>().HasKey("modelhouse_player"));
    WaitUntil([&] { return WasRecorded("캐릭터_2"); }, "the choice's analytics");
    EXPECT_TRUE(WasRecorded("입장하기"));

    Back();
    TapText("종료하기");
    EXPECT_EQ(WaitExit(), 0);
    // Counted after the exit, and exactly once: neither a missing nor a repeated announcement
    // passes.
    EXPECT_EQ(Count("will-unload"), 1);
}

TEST_F(Modelhouse, LeavingFromTheCharacterChoiceIsCleanAndItOpensAgain) {
    Open();
    WaitFor("CharacterSelect");
    WaitText("입장하기");
    Back();
    TapText("돌아가기");
    // The first Escape raised the exit popup and its button put it away again, so this one has to
    // raise it anew before the tour can be left.
    Back();
    TapText("종료하기");
    EXPECT_EQ(WaitExit(), 0);
    EXPECT_EQ(Count("will-unload"), 1);

    // A second launch in the same test shows that the exit left nothing behind that keeps the
    // choice from coming up again.
    Open();
    WaitFor("CharacterSelect");
    WaitText("입장하기");
}

TEST_F(Modelhouse, TheTourWalksOnToTheNextZoneAndItsDragWalksAwayFromTheCamera) {
    Open();
    WaitText("입장하기");
    TapText("입장하기");
    WaitFor("MetaMain");
    // The gallery's film plays behind the tour.
    WaitUntil([] { return Service<Scenes>().Find("[BackgroundVimeo]")->Require<VideoPlayer>().IsPlaying(); },
              "the film behind the tour");
    WaitText("화면을 누르면 시작해요");
    Seconds(2);
    TapText("화면을 누르면 시작해요");
    Seconds(0.5);

    const auto avatar = [] { return Service<Scenes>().Find("ModelhousePlayerController/Player"); };
    // The drag that follows runs up the screen, its y falling from 620 to 500, and has to carry
    // the avatar away from the camera, towards larger z.
    const Vec3 start = avatar()->Position();
    // The driver counts from the top.
    Drive().Drag({540, 620}, {540, 500});
    Seconds(0.5);
    // The camera looks north.
    EXPECT_GT(avatar()->Position().z, start.z + 0.05f);

    TapText("다음 공간");
    WaitUntil([&] { return WasRecorded("다음이동"); }, "the walk to the next zone");
    WaitUntil([&] { return Distance(avatar()->Position(), Vec3(-16.2f, 0, 0.6f)) < 0.5f; }, "arrival in the flat");
    Seconds(4);
    EXPECT_TRUE(Service<Scenes>().Find("ModelhousePlayerController/MoveToPathObject/SplinePath"));
    TakeErrors();
}

TEST_F(Modelhouse, AGuideGreetsAtTheDoorAndATappedBeaconWalksTheAvatarUpAndUnfoldsItsTitle) {
    EnterTheTour();
    // The guide may open with any of three lines, so the wait takes whichever comes and compares
    // just its beginning.
    const auto greeted = [&] {
        return std::ranges::any_of(VisibleTexts(), [](const std::string& text) {
            return text.starts_with("어서 오세요") || text.starts_with("분양 소식은") ||
                   text.starts_with("궁금한 곳의");
        });
    };
    WaitUntil(greeted, "the guide's line");
    Look("guide");
    Resize({1080, 2340});
    Seconds(1);
    Look("guide-tall");

    // The tap's place is worked out after the resize, because OnScreen depends on the camera's
    // pixel size at the time of the call.
    const Vec3 beacon = Service<Scenes>().Find("BeaconInteractionsRoot/ObjectVRBeacon")->Position();
    // On the model itself.
    Tap(OnScreen(beacon + Vec3(0, 0.5f, 0)));
    WaitText("타입별 세대 보기");
    WaitUntil([&] { return Distance(Avatar()->Position(), Vec3(0, 0, -1.3f)) < 0.1f; }, "arrival at the beacon");
    Seconds(1);
    Look("beacon-tall");
    Resize({540, 960});
    Seconds(1);
    Look("beacon");
    TakeErrors();
}

TEST_F(Modelhouse, TheTypeBeaconOpensItsViewerOverTheTourAndItsBacksReturnToTheTour) {
    EnterTheTour();
    const auto viewer = ScreenShown<ModelhouseObjectVRUI>;
    // The tour counts as back only when both its main screen and its joystick are shown.
    const auto tour = [] { return ScreenShown<ModelhouseMainUI>() && ScreenShown<ModelhouseDPad>(); };

    // The joystick's pad takes the whole screen, so the tap goes to where the model shows.
    const Vec3 beacon = Service<Scenes>().Find("BeaconInteractionsRoot/ObjectVRBeacon")->Position() + Vec3(0, 0.5f, 0);
    Tap(OnScreen(beacon));
    WaitText("타입별 세대 보기");
    WaitUntil([&] { return Distance(Avatar()->Position(), Vec3(0, 0, -1.3f)) < 0.1f; }, "arrival at the beacon");
    Seconds(1);
    // The first tap just walks the avatar up and unfolds the title; the viewer must wait for a
    // second one.
    EXPECT_FALSE(viewer());
    // The place is worked out again, since the camera may have moved along with the avatar.
    Tap(OnScreen(beacon));
    WaitUntil(viewer, "the type viewer");
    EXPECT_FALSE(ScreenShown<ModelhouseMainUI>());
    EXPECT_FALSE(ScreenShown<ModelhouseDPad>());
    TapObject("tutorial");
    Resize({1080, 2340});
    Seconds(1);
    Look("objectvr-beacon-tall");
    Resize({540, 960});
    Seconds(1);
    Look("objectvr-beacon");
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"63A", "104D", "101동"}));

    // Down to the view from a window, then back out one step at a time.
    TapObject("hamberger_menu");
    TapObject("tower_roomtypes/category_roomtype_entry(Clone)/entry");
    WaitUntil(
        [&] {
            return Service<Scenes>().FindComponent<ModelhouseObjectVRUI>()->State() ==
                   ModelhouseObjectVRUI::ObjectVRUIState::PlanView;
        },
        "the plan view");
    Seconds(1);
    TapObject("windowview_button");
    WaitUntil(
        [&] {
            return Service<Scenes>().FindComponent<ModelhouseObjectVRUI>()->State() ==
                   ModelhouseObjectVRUI::ObjectVRUIState::WindowView;
        },
        "the window view");
    Seconds(1);
    // The window view, the plan and the view the viewer opened on take one Back each. The viewer
    // has to be up before each press, so a Back that skips a step fails here.
    for (int back = 0; back < 3; ++back) {
        EXPECT_TRUE(viewer()) << back;
        Back();
        Seconds(0.5);
    }
    WaitUntil(tour, "the tour's screens");
    EXPECT_FALSE(viewer());
    // The beacon has given control back: a drag walks the avatar off.
    const Vec3 before = Avatar()->Position();
    Drive().Drag({270, 310}, {270, 250});
    Seconds(0.5);
    // Just the distance is compared, so the check does not depend on which way the camera looks
    // after the visit.
    EXPECT_GT(Distance(Avatar()->Position(), before), 0.05f);
    TakeErrors();
}

/// The tour, with the type viewer opened from its beacon and its tutorial put away.
class TypeViewer : public Modelhouse {
protected:
    // The first tap sends the avatar to the beacon and the second opens the viewer; the wait for
    // the title keeps the two apart. The tutorial comes up over the viewer, so it is tapped away
    // last.
    void OpenTheViewer() {
        EnterTheTour();
        TapObject("ObjectVRBeacon");
        WaitText("타입별 세대 보기");
        TapObject("ObjectVRBeacon");
        TapObject("tutorial");
    }
    // Includes inactive objects, so the screen is found while it is closed too, as the wait for
    // its disappearance needs. The result is dereferenced unchecked: call this only once the
    // tour's scene is loaded.
    static ModelhouseObjectVRUI& Screen() {
        return *Service<Scenes>().FindComponent<ModelhouseObjectVRUI>(Inactive::Include);
    }
    // Reads the indicator's own switch, not whether it can be seen, so one left on beneath a
    // hidden parent still counts as loading.
    static bool Loading() { return Screen().Object().Require("loading").ActiveSelf(); }
    /// Pictures asked for whose address holds `part`.
    long Requested(std::string_view part) {
        return std::ranges::count_if(service.Requests(), [&](const sample::Request& request) {
            return request.path.find(part) != std::string::npos;
        });
    }
    // The wait tells that a plan is up, not whose: when another type's plan is already open, it is
    // met at once. Callers that need the new type's pictures wait for their requests as well.
    void Choose(std::string_view type) {
        TapObject("hamberger_menu");
        TapText(type);
        WaitUntil([&] { return Screen().State() == ModelhouseObjectVRUI::ObjectVRUIState::PlanView; }, "the plan");
    }
};

TEST_F(TypeViewer, WithEveryPictureMissingItStillStepsThroughItsViewsAndBackWithoutAnIndicatorLeftUp) {
    // Set before the viewer opens, so that the pictures it fetches at the start are missing too.
    // The keys are bare file endings and thus not tied to one type.
    for (const char* pictures : {".png", ".jpg"})
        service.Inject(pictures, sample::Fault::Status(404));
    OpenTheViewer();
    Choose("63B");
    // The request is awaited before the indicator, which is also off before the download begins;
    // the other way round the wait could end too early.
    WaitUntil([&] { return Requested("63B_measure.png") == 1; }, "the measurements");
    WaitUntil([] { return !Loading(); }, "the plan's downloads");
    EXPECT_FALSE(Screen().PlaneViewObject());

    Choose("63A");
    TapObject("windowview_button");
    WaitUntil([] { return Screen().State() == ModelhouseObjectVRUI::ObjectVRUIState::WindowView; }, "the window");
    // All nine of the window view's pictures have to be asked for, and the indicator has to go out
    // although each of them fails.
    WaitUntil([&] { return Requested("/windowview/63A/") == 9 && !Loading(); }, "the floors' downloads");
    // Value 0 is the second floor, and its label must follow the slider even without a picture to
    // show.
    Screen().Object().Require<Slider>("Slider").SetValue(0);
    EXPECT_THAT(VisibleTexts(), Contains("2층"));

    for (int back = 0; back < 3; ++back) {
        Back();
        Seconds(0.5);
    }
    WaitUntil([] { return !Screen().IsVisible(); }, "the tour");
    EXPECT_THAT(VisibleTexts(), Contains("다음 공간"));
    TakeErrors();
}

TEST_F(TypeViewer, LeavingTheModelHouseWhileItsPicturesDownloadIsOrderly) {
    // The plan of an image-only type, and the floors of a window view.
    const std::pair<std::string_view, std::string_view> cases[] = {{"63B", ".png"}, {"63A", ".jpg"}};
    for (const auto& [type, pictures] : cases) {
        SCOPED_TRACE(type);
        OpenTheViewer();
        // Stalled only after the viewer is open, so its own opening is not held up and the
        // download that hangs belongs to the chosen type.
        service.Inject(std::string(pictures), sample::Fault::Stall());
        Choose(type);
        if (pictures == ".jpg")
            TapObject("windowview_button");
        // Needs both a request and a lit indicator, so that the exit really falls in the middle of
        // a download.
        WaitUntil([&] { return Requested(type) > 0 && Loading(); }, "a download under way");
        // Leaves by a message from outside, straight from the open view, without stepping back
        // through the screens.
        Send("unity", "exit");
        EXPECT_EQ(WaitExit(), 0);
        EXPECT_THAT(TakeErrors(), IsEmpty());
        // The next round launches from nothing. Heal lifts this round's fault: the .png stall of
        // the first case would otherwise still hold while the second opens its plan.
        DestroyModule();
        service.Heal();
    }
}

// Every event names the advertisement; the screens and controls of the choice and the tour are each counted once.
TEST_F(Modelhouse, TheChoiceAndTheTourCountTheirScreensAndControlsUnderTheirNames) {
    Open();
    WaitText("입장하기");
    Back();
    WaitText("종료하기");
    TapObject("cancel_button");
    TapText("입장하기");
    WaitFor("MetaMain");
    WaitText("화면을 누르면 시작해요");
    Seconds(2);
    TapText("화면을 누르면 시작해요");
    // Two taps, since the music's button is to be recorded once as off and once as on.
    TapObject("sound_toggle");
    TapObject("sound_toggle");
    TapObject("get_inform_button");
    WaitText("약관에 모두 동의");
    Back();
    // The Back before this one closes the form; this one raises the exit popup, whose bottom
    // button opens the same form from another place.
    Back();
    WaitText("종료하기");
    TapObject("bottom_button");
    WaitText("약관에 모두 동의");
    Back();

    // Reads the record afresh at each call, so the polling below sees events that arrive
    // meanwhile.
    const auto events = [&] { return RecordedEvents(); };
    constexpr const char* Choice = "분양3D캐릭터선택";
    constexpr const char* Tour = "분양3D투어";
    constexpr const char* Harbour = "코르반타하버뷰";
    const std::pair<const char*, Attributes> expected[] = {
        {"HS_SCREEN_VIEW",
         {{"screen_name", "분양3D투어메인"}, {"ad_name", "코르반타본동주상복합"}, {"ad_code", "5001"}}},
        {"HS_SCREEN_VIEW", {{"screen_name", Choice}, {"ad_name", Harbour}}},
        {"HS_SCREEN_CLICK", {{"screen_name", Choice}, {"ad_name", Harbour}, {"button_name", "종료"}}},
        {"HS_SCREEN_VIEW", {{"screen_name", Choice}, {"ad_name", Harbour}, {"dialog_name", "종료확인"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Choice}, {"ad_name", Harbour}, {"button_name", "돌아가기"}, {"dialog_name", "종료확인"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Choice}, {"ad_name", Harbour}, {"button_name", "입장하기"}, {"section_name", "캐릭터_1"}}},
        {"HS_SCREEN_VIEW", {{"screen_name", Tour}, {"ad_name", Harbour}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Tour}, {"ad_name", Harbour}, {"button_name", "배경음악"}, {"status", "off"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Tour}, {"ad_name", Harbour}, {"button_name", "배경음악"}, {"status", "on"}}},
        {"HS_SCREEN_CLICK", {{"screen_name", Tour}, {"ad_name", Harbour}, {"button_name", "분양정보받기"}}},
        {"HS_SCREEN_VIEW",
         {{"screen_name", Tour}, {"ad_name", Harbour}, {"dialog_name", "분양정보받기신청"}, {"section_name", "하단"}}},
        {"HS_SCREEN_CLICK", {{"screen_name", Tour}, {"ad_name", Harbour}, {"button_name", "종료"}}},
        {"HS_SCREEN_CLICK",
         {{"screen_name", Tour}, {"ad_name", Harbour}, {"button_name", "분양정보받기"}, {"dialog_name", "종료확인"}}},
        {"HS_SCREEN_VIEW",
         {{"screen_name", Tour},
          {"ad_name", Harbour},
          {"dialog_name", "분양정보받기신청"},
          {"section_name", "종료팝업"}}},
    };
    // The attributes are compared whole, so an event with one too many or one too few does not
    // count as a match.
    const auto count = [&](const std::string& type, const Attributes& attributes) {
        return std::ranges::count_if(
            events(), [&](const auto& event) { return event.first == type && event.second == attributes; });
    };
    // Each is sent on its own, so the last one sent may arrive ahead of others.
    WaitUntil(
        [&] {
            return std::ranges::all_of(expected, [&](const auto& each) { return count(each.first, each.second) > 0; });
        },
        "every event");
    // The wait above is content with one or more of each; here a second copy fails.
    for (const auto& [type, attributes] : expected)
        EXPECT_EQ(count(type, attributes), 1) << type << " " << Json(attributes).dump();
    // Goes through the whole record, including events not listed above. Each has to name one of
    // the two advertisements, while the code may be absent but must be 5001 where it is given.
    for (const auto& [type, attributes] : events()) {
        EXPECT_THAT(attributes, Contains(Pair("ad_name", AnyOf("코르반타하버뷰", "코르반타본동주상복합")))) << type;
        if (attributes.contains("ad_code"))
            EXPECT_EQ(attributes.at("ad_code"), "5001") << type;
    }
}

TEST_F(Modelhouse, TheInformationCornerOpensTheFormWhenTheAvatarWalksIntoIt) {
    EnterTheTour();
    // The avatar is sent straight to the trigger instead of being dragged there. Nothing is
    // tapped, so it is the arrival that has to open the form.
    Service<Scenes>()
        .Find("ModelhousePlayerController")
        ->Require<ModelhousePlayerController>()
        .AutoMove(Service<Scenes>().Find("InformTrigger")->Position(), false);
    WaitText("약관에 모두 동의");
    Look("inform-corner");
    Back();
    WaitUntil([&] { return std::ranges::count(VisibleTexts(), "다음 공간") > 0; }, "the tour's controls");
    TakeErrors();
}

TEST_F(Modelhouse, TheLauncherHasItsTab) {
    Launch({.mode = "None"});
    TapText("Modelhouse");
    // An id the service does not have is enough here: the failure screen shows that the typed id
    // was acted on.
    TapObject("ModelhouseIdInput");
    Type("999");
    TapText("시작");
    WaitText("모델하우스를 열 수 없어요");
}

namespace {

/// The full-screen page of `screen`, which is up, loaded and shown.
bool PageShown(std::string_view screen) {
    // The object is tested for null and for being active before its page is asked for, so this can
    // be polled while the screen is not there yet.
    const Ref<SceneObject> object = Service<Scenes>().Find(screen);
    return object && object->ActiveInHierarchy() && object->Require<WebView>("WebViewImpl").IsVisible();
}
bool MusicMuted() {
    return Service<Scenes>().Find("AudioController")->Require<modelhouse::ModelhouseAudioController>().Mute();
}
std::string LiveCamera() {
    const CameraBrain& brain = Service<Scenes>().Find("ModelhouseCameraController")->Require<CameraBrain>();
    // With no virtual camera active the name is empty, so a comparison with a camera's name fails
    // instead of crashing.
    return brain.ActiveVirtualCamera() ? brain.ActiveVirtualCamera()->Object().Name() : "";
}
// False while a beacon holds the avatar for its page, so the tests use it to tell when control has
// been given back.
bool AvatarFree() {
    return Service<Scenes>()
        .Find("ModelhousePlayerController/Player")
        ->Require<modelhouse::ModelhousePlayer>()
        .IsAbleToMove();
}
// The button to the next zone stands for the tour's controls as a whole.
bool HudShown(const std::vector<std::string>& texts) {
    return std::ranges::count(texts, "다음 공간") > 0;
}

// For beacons that lay a web page over the tour. While the page is up the controls are hidden and
// the avatar is held, and closing it, or failing to load it, must undo both.
class BeaconPages : public Modelhouse {
protected:
    /// Two stations on, where the avatar stands in the surroundings beacon and its bubble has unfolded.
    void WalkToTheTerrace() {
        // In the order the tour visits them. Each arrival is awaited before the next tap, so the
        // distance is measured to the station that tap leads to.
        for (const Vec3& station : {Vec3(-16.2f, 0, 0.6f), Vec3(-13.5f, 0, 9.5f)}) {
            TapText("다음 공간");
            WaitUntil([&] { return Distance(Avatar()->Position(), station) < 0.5f; }, "arrival at the next station");
        }
        WaitText("주변 환경 둘러보기");
    }
};

}  // namespace

TEST_F(BeaconPages, TheSurroundingsBeaconOpensItsPageOverAQuietTourAndGivesTheTourBackWhenItCloses) {
    EnterTheTour();
    WalkToTheTerrace();
    // The avatar walks off south, towards the camera, and back at a tap.
    WaitUntil(
        [&] {
            // The drag is part of the polled condition: one drag covers only part of the way from
            // z 9.5 to below 6, so it is repeated until the avatar is there.
            Drive().Drag({270, 600}, {270, 720});
            return Avatar()->Position().z < 6;
        },
        "a walk away from the beacon");
    Seconds(1);
    TapObject("AroundBeacon");
    WaitText("주변 환경 둘러보기");
    const Vec3 stop = Service<Scenes>().Find("AroundBeacon/stopPoint")->Position();
    WaitUntil([&] { return Distance(Avatar()->Position(), stop) < 0.1f; }, "arrival at the beacon");
    Seconds(1);

    // The page explains itself the first time only.
    for (const std::string& address : {"/offer/around", "/offer/around?direct=warea"}) {
        // Clears the first round's requests, or at(0) below would read its address again in the
        // second round.
        service.ForgetRequests();
        // The avatar hides the beacon's middle; beside it, or on its bubble.
        if (address.ends_with("warea"))
            TapText("주변 환경 둘러보기");
        else
            Tap(OnScreen(Service<Scenes>().Find("AroundBeacon")->Position() + Vec3(1.5f, 0, 0.5f)));
        WaitUntil([] { return PageShown("ModelhouseWebViewUI"); }, "the surroundings page");
        // Compared whole: the first visit must carry no query, and the second must have
        // direct=warea.
        EXPECT_EQ(service.Requests("/offer/around").at(0).target, address);
        EXPECT_TRUE(MusicMuted());
        EXPECT_FALSE(HudShown(VisibleTexts()));
        EXPECT_FALSE(AvatarFree());
        Seconds(1);
        Look(address.ends_with("warea") ? "around-again" : "around");
        if (address.ends_with("warea")) {
            Resize({1080, 2340});
            Seconds(1);
            Look("around-tall");
            Resize({540, 960});
            Seconds(1);
        }

        TapObject("ReturnButton");
        Seconds(2);
        EXPECT_FALSE(PageShown("ModelhouseWebViewUI"));
        EXPECT_FALSE(MusicMuted());
        EXPECT_TRUE(HudShown(VisibleTexts()));
        EXPECT_TRUE(AvatarFree());
        // The camera must follow the avatar again, and the second round also relies on this, as it
        // taps the beacon in the tour's view.
        EXPECT_EQ(LiveCamera(), "FollowCamera");
    }
    WaitUntil([&] { return WasRecorded("주변환경보기") && WasRecorded("분양3D투어주변환경보기"); },
              "the page's analytics");
    TakeErrors();
}

TEST_F(BeaconPages, ASurroundingsPageThatCannotBeHadClosesAndLetsTheAvatarGo) {
    EnterTheTour();
    service.Inject("/offer/around", sample::Fault::Status(500, ""));
    WalkToTheTerrace();
    Seconds(1);
    TapText("주변 환경 둘러보기");
    // The avatar is free before the tap as well, so the request is awaited first; otherwise the
    // next wait could pass before the page was even tried.
    WaitUntil([&] { return !service.Requests("/offer/around").empty(); }, "the page's request");
    WaitUntil([] { return AvatarFree(); }, "the beacon to let go");
    EXPECT_FALSE(PageShown("ModelhouseWebViewUI"));
    EXPECT_FALSE(MusicMuted());
    EXPECT_TRUE(HudShown(VisibleTexts()));
    TakeErrors();
}

TEST_F(BeaconPages, TheChatbotBeaconOpensTheChatbotForTheSourceAndThePagesCloseButtonGivesTheTourBack) {
    EnterTheTour("a&b");
    // West of the door, until the beacon is in view.
    WaitUntil(
        [&] {
            // Repeated by the polling, each drag to the left taking the avatar further west until
            // x is below -7.
            Drive().Drag({270, 600}, {150, 600});
            return Avatar()->Position().x < -7;
        },
        "a walk towards the beacon");
    // The avatar stops inside the beacon, and the chatbot opens by itself.
    TapObject("ChatbotBeacon");
    WaitUntil([] { return PageShown("ModelhouseChatbotWebViewUI"); }, "the chatbot");
    EXPECT_THAT(service.Requests("/offer/chat-bot").at(0).target, EndsWith("/offer/chat-bot?mkt_source=a%26b"));
    EXPECT_FALSE(HudShown(VisibleTexts()));
    EXPECT_FALSE(AvatarFree());
    Seconds(1);
    Look("chatbot");
    Resize({1080, 2340});
    Seconds(1);
    Look("chatbot-tall");

    // Where the page's close button is, in pixels from the top of the screen.
    WebView& view = Service<Scenes>().Find("ModelhouseChatbotWebViewUI")->Require<WebView>("WebViewImpl");
    struct : Tracked {
    } listener;
    Json box;
    view.messageReceived.Add(&listener, [&](const std::string& text, const std::string&) {
        // Parsing with exceptions off turns malformed text into a value that is no object, so
        // messages other than the awaited answer are passed over.
        if (const Json message = Json::parse(text, nullptr, false); message.is_object() && message.contains("closeBox"))
            box = message;
    });
    WaitUntil(
        [&] {
            // The answer comes back as a message, not as a result, and the script fails while the
            // button is not in the page yet. So it is sent again at each poll, with two frames for
            // the reply to arrive.
            view.Evaluate("plinth.postMessage(JSON.stringify({closeBox: document.getElementById('close')"
                          ".getBoundingClientRect(), width: innerWidth}))");
            Frames(2);
            return !box.is_null();
        },
        "the page's close button");
    const Rect area = view.Area();
    // The page measures in CSS pixels and the tap in screen pixels: a view 1080 wide whose page is
    // 360 wide gives a factor of 3.
    const float pixelsPerCss = area.Width() / box.at("width").get<float>();
    const Json& close = box.at("closeBox");
    const Vec2 middle(close.value("x", 0.f) + close.value("width", 0.f) / 2,
                      close.value("y", 0.f) + close.value("height", 0.f) / 2);
    // The view's area counts y from the bottom, so its top edge is the screen's height less max.y.
    // On a screen 2340 high with max.y at 2300 and min.x at 0, the top is at 40; a button centred
    // on (340, 20) in the page, times 3, is then tapped at (1020, 100).
    Tap(Vec2(area.min.x, float(Screen::Size().y) - area.max.y) + middle * pixelsPerCss);
    WaitUntil([] { return AvatarFree(); }, "the chatbot to close");
    Seconds(2);
    EXPECT_FALSE(PageShown("ModelhouseChatbotWebViewUI"));
    EXPECT_TRUE(HudShown(VisibleTexts()));
    EXPECT_EQ(LiveCamera(), "FollowCamera");
    WaitUntil([&] { return WasRecorded("챗봇으로알아보기"); }, "the beacon's analytics");
    TakeErrors();
}

}  // namespace plinth
