/*
 * Tests the video wall of the model house's lounge and the full-screen player that opens from it.
 * What plays is judged by ear: the host's sound is gathered in heard, Listen cuts out half a
 * second of it, and ClipHeard tells from its pitch which of three films it was. SetUp enters the
 * tour and attaches the listeners, so a test begins with the wall already there. Most of the tests
 * open the full screen directly with Open, and the last one walks to the wall and uses taps
 * instead.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/exhibits/VimeoController.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/VimeoFullScreenUI.h"
#include "tests/scenarios/TourVisit.h"
#include "ui/video/PlinthVimeoPlayer.h"

#include <numbers>
#include <set>

namespace plinth {
namespace {

using namespace modelhouse;
using namespace testing;

/// The power of one frequency in the sound, summed over short windows of the left channel by Goertzel's recurrence,
/// so that the gaps of a video that waits for its pictures do not smear it.
double Strength(std::span<const float> samples, double hertz) {
    // Counted in frames, not samples. Whatever is left after the last whole window is ignored, so
    // a sound shorter than one window has a strength of 0.
    constexpr std::size_t Window = 2048;
    // The recurrence's constant, twice the cosine of the angle that the tone advances in one
    // frame.
    const double k = 2 * std::cos(2 * std::numbers::pi * hertz / AudioFormat::Rate);
    double power = 0;
    for (std::size_t start = 0; start + Window * AudioFormat::Channels <= samples.size();
         start += Window * AudioFormat::Channels) {
        double s1 = 0, s2 = 0;
        // Samples of the channels are interleaved, so a step of Channels stays on the left one.
        for (std::size_t i = start; i < start + Window * AudioFormat::Channels; i += AudioFormat::Channels) {
            const double s0 = samples[i] + k * s1 - s2;
            // Shifts the history by one: s2 takes the old s1, and s1 takes the new s0.
            s2 = std::exchange(s1, s0);
        }
        // This is the squared magnitude and carries no phase. Windows on either side of a gap
        // therefore add up and cannot cancel each other.
        power += s1 * s1 + s2 * s2 - k * s1 * s2;
    }
    return power;
}

/// On the tour, at the lounge's video wall.
class LoungeVideo : public TourVisit {
protected:
    void SetUp() override { Enter(); }

    /// Enters the tour on a phone with this much memory, which decides its tier, and listens to it.
    void Enter(int memoryMb = LaunchSpec().memoryMb) {
        // Called once more by a test that needs another phone. The listeners are set after the
        // tour is entered, so they are attached anew for each one.
        EnterTheTour({.memoryMb = memoryMb});
        Drive().hearing = [this](std::span<const float> samples) {
            heard.insert(heard.end(), samples.begin(), samples.end());
        };
        Dispatcher::Get<MessageUIHide>().Add([this](bool hide) { layersHidden = hide; });
    }

    // Both listeners go with the module, before the test does.
    void TearDown() override {
        Drive().hearing = nullptr;
        DestroyModule();
    }

    static VimeoController& Wall() { return *Service<Scenes>().FindComponent<VimeoController>(); }
    bool TourShown() const { return Tour().IsVisible(); }
    // Null while no such screen exists, which Listen uses to tell whether to follow the wall
    // instead.
    static Ref<VimeoFullScreenUI> FullScreen() { return Service<Scenes>().FindComponent<VimeoFullScreenUI>(); }

    // Opens the screen without the wall's button, so that a test can choose the index, the section
    // name and the videos. With no URLs, the wall's own films are played.
    void Open(int autoPlayIndex, std::string sectionName = "", std::vector<std::string> urls = {}) const {
        Screens().Open<VimeoFullScreenUI>(
            VimeoFullScreenUI::VimeoFullScreenUIParam{.vimeoController = Wall(),
                                                      .customUrls = std::move(urls),
                                                      .AutoPlayIndex = autoPlayIndex,
                                                      .sectionName = std::move(sectionName)});
    }

    /// The closes of the full-screen video that have reached the analytics service, as their attributes.
    std::vector<std::map<std::string, std::string>> VideoCloses() {
        std::vector<std::map<std::string, std::string>> found;
        for (const sample::Request& request : service.Requests("/events")) {
            const Json body = Json::parse(request.body);
            // A batch is keyed first by visit and then by event, so both levels are walked. Closes
            // are told from other events by their dialog_name.
            for (const auto& [visit, batch] : body["BatchItem"].items())
                for (const auto& [id, event] : batch["Events"].items())
                    if (event["Attributes"].value("dialog_name", "") == "영상") {
                        std::map<std::string, std::string> attributes;
                        // A missing attribute is stored as an empty string, so each map has the
                        // same four keys and can be compared whole.
                        for (const char* key : {"screen_name", "ad_name", "section_name", "button_name"})
                            attributes[key] = event["Attributes"].value(key, "");
                        found.push_back(std::move(attributes));
                    }
        }
        return found;
    }

    /// What plays on the whole screen, once its picture is on show.
    VideoPlayer& WaitPlaying() {
        // The full screen must have been opened before, since its reference is used here without a
        // test for null.
        VideoPlayer& player = *FullScreen()->Player().videoPlayer;
        WaitUntil([&] { return player.IsPlaying(); }, "the video to play");
        return player;
    }

    /// The sound of the next half second of the video that plays, which waits while its pictures are decoded. What
    /// was heard before, such as the music before it fell silent, is left out.
    std::vector<float> Listen() {
        // The full screen's player comes first. The wall's is used only when there is no full
        // screen.
        const Ref<VideoPlayer> player =
            FullScreen() ? FullScreen()->Player().videoPlayer : Wall().vimeoPlayer->videoPlayer;
        const double from = player->Position();
        // Measured by the film's position and not by the clock. From position 3.0 the buffer is
        // emptied at 3.1 and returned at 3.6, so the film needs at least 0.6 s left to run.
        WaitUntil([&] { return player->Position() >= from + 0.1; }, "the video to go on");
        heard.clear();
        WaitUntil([&] { return player->Position() >= from + 0.6; }, "half a second of the video");
        return heard;
    }

    /// The heights of the lounge's first film that have been asked of the service, each once.
    std::set<std::string> StreamedHeights() const {
        std::set<std::string> heights;
        for (const sample::Request& request : service.Requests("/custom/lounge1.mp4"))
            heights.insert(request.Field("height"));
        return heights;
    }

    // Puts the camera in front of the wall at once, which saves walking through the stations.
    static void FaceTheWall() {
        SceneObject& camera = *Service<Scenes>().Find("ModelhouseCameraController");
        camera.SetPosition({14, 1.7f, 5});
        camera.SetEulerAngles({-3, 0, 0});
    }

    std::vector<float> heard;
    // Empty until the first message arrives, so a comparison with true or false also fails when no
    // message was sent.
    std::optional<bool> layersHidden;
    // A member and not a local of the test, so the callback that sets it can still write to it
    // until TearDown has destroyed the module.
    bool refused = false;
};

// The pitches of the three films' tones.
constexpr double Pitches[] = {220, 370, 600};

// Returns the index of the strongest pitch, which is also the film's place in the list. Only the
// comparison counts, so the volume does not matter. Equal strengths, as in silence, give the first
// index, 0.
int ClipHeard(std::span<const float> sound) {
    const auto loudest = std::ranges::max_element(Pitches, {}, [&](double pitch) { return Strength(sound, pitch); });
    return int(loudest - std::begin(Pitches));
}

}  // namespace

TEST_F(LoungeVideo, TheWallsButtonOpensItsListWhichPlaysWithSoundAndStepsWithinIt) {
    Wall().fullscreenButton->clicked.Raise();
    WaitPlaying();
    EXPECT_EQ(layersHidden, true);
    EXPECT_FALSE(TourShown());
    const Ref<VimeoFullScreenUI> screen = FullScreen();
    EXPECT_EQ(screen->CurrentPlayingIndex(), 0);
    EXPECT_EQ(ClipHeard(Listen()), 0);

    // Each step is paired with the index it must lead to. The list does not wrap: going back from
    // 0 stays at 0, and going on from 2 stays at 2.
    const std::pair<void (VimeoFullScreenUI::*)(), int> steps[] = {{&VimeoFullScreenUI::PlayPrevVideo, 0},
                                                                   {&VimeoFullScreenUI::PlayNextVideo, 1},
                                                                   {&VimeoFullScreenUI::PlayNextVideo, 2},
                                                                   {&VimeoFullScreenUI::PlayNextVideo, 2},
                                                                   {&VimeoFullScreenUI::PlayPrevVideo, 1}};
    for (const auto& [step, index] : steps) {
        ((*screen).*step)();
        EXPECT_EQ(screen->CurrentPlayingIndex(), index);
        WaitPlaying();
        Seconds(0.2);
        // The index is what the screen claims and the sound is what really plays, so both are
        // compared with the expected film.
        EXPECT_EQ(ClipHeard(Listen()), index) << "at " << index;
    }
    Look("lounge-video-full-screen");
}

// The service offers each film 360, 720 and 1080 lines high, and a phone that would have 540 streams the 360 below.
TEST_F(LoungeVideo, TheWallPlaysItsFirstFilmInTheLoungeAtTheHeightThatTheDeviceAffords) {
    struct Phone {
        int memoryMb;
        int lines;
        const char* streamed;
    };
    // The fixture has entered on the first, of the middle tier.
    const Phone phones[] = {{LaunchSpec().memoryMb, 540, "360"}, {8000, 1080, "1080"}, {2000, 360, "360"}};
    for (const Phone& phone : phones) {
        SCOPED_TRACE(phone.memoryMb);
        // Compares addresses to find the first row. SetUp has already entered with that phone, so
        // only the others enter again.
        if (&phone != phones)
            Enter(phone.memoryMb);
        // Clears the previous phone's requests, which would otherwise add their heights to the set
        // checked at the end.
        service.ForgetRequests();
        FaceTheWall();
        Wall().playButton->clicked.Raise();
        WaitUntil([] { return Wall().isPlaying(); }, "the wall to play");
        EXPECT_EQ(ClipHeard(Listen()), 0);
        // This is the height the device is allowed, not the one streamed: the first phone selects
        // 540 and fetches 360.
        EXPECT_EQ(Wall().vimeoPlayer->selectedResolution, phone.lines);
        if (&phone == phones)
            Look("lounge-video-wall");

        Open(0);
        WaitPlaying();
        EXPECT_EQ(FullScreen()->Player().selectedResolution, phone.lines);
        // The wall and the full screen have both played by now. A single element shows that they
        // asked for the same height.
        EXPECT_THAT(StreamedHeights(), ElementsAre(phone.streamed));
    }
}

TEST_F(LoungeVideo, TheControlsFadeAWhileAfterTheyShowAndATapOnTheBackgroundFadesOrShowsThem) {
    Open(0);
    WaitPlaying();
    SceneObject& screen = FullScreen()->Object();
    const CanvasGroup& controls = screen.Require<CanvasGroup>("Controllers");
    const CanvasGroup& buttons = screen.Require<CanvasGroup>("UIButtons");
    // The controls are already showing when the video opens, so this first fade comes without a
    // tap.
    WaitUntil([&] { return !controls.interactable; }, "the controls to fade");
    EXPECT_EQ(buttons.alpha, 0);
    EXPECT_FALSE(controls.interactable || buttons.interactable);

    // Below the picture, above the seek bar.
    const Vec2 background{float(Screen::Width()) / 2, float(Screen::Height()) * 0.75f};
    Tap(background);
    // Two frames let the tap be handled and the groups change before they are read.
    Frames(2);
    EXPECT_EQ(controls.alpha, 1);
    EXPECT_TRUE(controls.interactable && buttons.interactable);
    // The times add up from the tap. At about 2.7 s the controls are still full, at 3.5 s they are
    // partly faded, and at 4.3 s they are gone. The wide range from 0.2 to 0.8 allows for frames
    // that do not fall exactly on those times.
    Seconds(2.7);
    EXPECT_EQ(buttons.alpha, 1);
    Seconds(0.8);
    EXPECT_GT(controls.alpha, 0.2f);
    EXPECT_LT(controls.alpha, 0.8f);
    Seconds(0.8);
    EXPECT_EQ(controls.alpha, 0);

    Tap(background);
    Frames(2);
    // The second tap meets controls that are showing and starts their fade at once. They are
    // partly gone after 0.5 s and wholly after 1.2 s, when an untouched screen would still show
    // them in full.
    Tap(background);
    Seconds(0.5);
    EXPECT_GT(controls.alpha, 0.2f);
    EXPECT_LT(controls.alpha, 0.8f);
    Seconds(0.7);
    EXPECT_EQ(controls.alpha, 0);
    EXPECT_FALSE(buttons.interactable);
}

TEST_F(LoungeVideo, ClosingRecordsItsSectionWhenTheOpenerNamesOne) {
    // Two closes are made but one record is expected, the one with section 84A. Closing the screen
    // that was opened without a section must record nothing.
    for (const char* section : {"", "84A"}) {
        Open(0, section);
        WaitPlaying();
        FullScreen()->OnClickExit();
        Frames(2);
    }
    WaitUntil([&] { return !VideoCloses().empty(); }, "the close to be recorded");
    const std::map<std::string, std::string> expected = {{"screen_name", "분양3D투어타입정보보기"},
                                                         {"ad_name", "코르반타하버뷰"},
                                                         {"section_name", "84A"},
                                                         {"button_name", "닫기"}};
    EXPECT_THAT(VideoCloses(), ElementsAre(expected));
}

// A video that the service cannot describe stops the indicator and leaves the controls to step on or close.
TEST_F(LoungeVideo, AVideoThatCannotBeHadStopsItsIndicatorAndTheScreenCanStillBeLeft) {
    // The given URLs replace the wall's films, so this screen has just the one video that fails.
    Open(0, "", {"7"});
    const Ref<VimeoFullScreenUI> screen = FullScreen();
    screen->Player().OnLoadError.Add([this] { refused = true; });
    // The callback is added right after opening, before further frames run, and the wait here
    // drives the program until the refusal arrives.
    WaitUntil([&] { return refused; }, "the service's refusal");
    Frames(2);
    EXPECT_FALSE(screen->Object().Require("Indicator").ActiveSelf());
    EXPECT_TRUE(screen->Object().Require("Controllers").ActiveSelf());

    TapObject("Close");
    Frames(2);
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_TRUE(TourShown());
}

TEST_F(LoungeVideo, StartsAtTheChosenVideoAndGivesTheTourBackWhenClosed) {
    // The wall has three films, at 0 to 2. An index outside them, such as 7 or -1, falls back to
    // the first.
    for (const auto& [chosen, played] : {std::pair{2, 2}, std::pair{7, 0}, std::pair{-1, 0}}) {
        Open(chosen);
        WaitPlaying();
        const Ref<VimeoFullScreenUI> screen = FullScreen();
        EXPECT_EQ(screen->CurrentPlayingIndex(), played) << chosen;
        EXPECT_EQ(ClipHeard(Listen()), played) << chosen;
        screen->OnClickExit();
        Frames(2);
        EXPECT_EQ(layersHidden, false) << chosen;
        EXPECT_TRUE(TourShown()) << chosen;
        // Closing hides the screen but does not destroy it, so the reference and its player can
        // still be asked afterwards.
        EXPECT_FALSE(screen->IsVisible());
        EXPECT_FALSE(screen->Player().IsPlaying());
    }
}

TEST_F(LoungeVideo, TurnsOnItsSideAndBackToTheTurnItOpenedIn) {
    Open(0);
    WaitPlaying();
    const Ref<VimeoFullScreenUI> screen = FullScreen();
    CanvasScaler& scaler = *screen->Object().GetComponentInParent<CanvasScaler>();
    const RectTransform& picture = screen->Object().Require<RectTransform>("Screen");
    // The first turn goes to landscape and the second back to portrait. The scaler's reference
    // size must swap its sides along with the screen, or the layout would be scaled for the wrong
    // shape.
    for (int turn = 0; turn < 2; ++turn) {
        screen->RotateOrientation();
        Frames(2);
        const bool wide = turn == 0;
        EXPECT_EQ(Screen::CurrentOrientation(), wide ? Orientation::LandscapeLeft : Orientation::Portrait);
        EXPECT_EQ(Screen::Width() > Screen::Height(), wide);
        EXPECT_EQ(scaler.referenceResolution, wide ? Vec2(1920, 1080) : Vec2(1080, 1920));
        // The film's shape, as wide as the screen either way.
        EXPECT_NEAR(picture.Width() / picture.Height(), 16.f / 9, 0.01f);
        EXPECT_NEAR(picture.WorldRect().Width(), float(Screen::Width()), 1);
        Look(wide ? "lounge-video-landscape" : "lounge-video-portrait");
    }

    // Turned sideways a third time so that the screen is closed in landscape. Closing must bring
    // back portrait and the reference size by itself.
    screen->RotateOrientation();
    Frames(2);
    screen->OnClickExit();
    Frames(2);
    EXPECT_EQ(Screen::CurrentOrientation(), Orientation::Portrait);
    EXPECT_LT(Screen::Width(), Screen::Height());
    EXPECT_EQ(scaler.referenceResolution, Vec2(1080, 1920));
}

// The wall's buttons stand in the room, and a finger reaches them through the camera.
TEST_F(LoungeVideo, AFingerReachesTheWallsButtons) {
    WaitText("화면을 누르면 시작해요");
    // The start text has to be up and the pause over before it is tapped, as the walk cannot begin
    // until it has been dismissed.
    Seconds(2);
    TapText("화면을 누르면 시작해요");
    const SceneObject& avatar = *Service<Scenes>().Find("ModelhousePlayerController/Player");
    // The stops on the way to the wall, in order. Each arrival, to within half a unit, is awaited
    // before 다음 공간 is tapped again.
    for (const Vec3& station : {Vec3(-16.2f, 0, 0.6f), Vec3(-13.5f, 0, 9.5f), Vec3(13, 0, 8.5f)}) {
        TapText("다음 공간");
        WaitUntil([&] { return Distance(avatar.Position(), station) < 0.5f; }, "arrival at the next station");
    }
    // Tapped on the screen where other tests raise clicked directly, so this also covers finding
    // the button from the camera's view.
    TapObject("PlayButton");
    WaitUntil([] { return Wall().isPlaying(); }, "the wall to play");
    TapObject("FullscreenButton");
    WaitPlaying();
    EXPECT_FALSE(TourShown());
}
}  // namespace plinth
