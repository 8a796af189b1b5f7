#include "engine/canvas/widgets/Button.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/VimeoFullScreenUI.h"
#include "modelhouse/walkthrough/VimeoController.h"
#include "tests/scenarios/Viewer.h"
#include "ui/video/PlinthVimeoPlayer.h"

#include <numbers>

namespace plinth {
namespace {

using namespace modelhouse;
using namespace testing;

/// The loudness of one frequency in the sound, by Goertzel's recurrence over the left channel.
double Strength(std::span<const float> samples, double hertz) {
    const double step = 2 * std::numbers::pi * hertz / AudioFormat::Rate, k = 2 * std::cos(step);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < samples.size(); i += AudioFormat::Channels) {
        const double s0 = samples[i] + k * s1 - s2;
        s2 = std::exchange(s1, s0);
    }
    return std::sqrt(s1 * s1 + s2 * s2 - k * s1 * s2) / double(samples.size());
}

/// On the tour, at the lounge's video wall.
class LoungeVideo : public Viewer {
protected:
    void SetUp() override {
        Launch({.mode = "Modelhouse", .options = {{"modelhouse_id", "101"}, {"campaign_id", "5001"}}});
        Drive().WaitState("CharacterSelect");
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
    static Ref<VimeoFullScreenUI> FullScreen() { return Service<Scenes>().FindComponent<VimeoFullScreenUI>(); }
    static IUICollection& Screens() {
        struct Access : ScreenUI {
            using ScreenUI::UICollection;
        };
        return (*Service<Scenes>().FindComponent<ModelhouseMainUI>().*&Access::UICollection)();
    }

    static void Open(int autoPlayIndex) {
        Screens().Open<VimeoFullScreenUI>(
            VimeoFullScreenUI::VimeoFullScreenUIParam{.vimeoController = Wall(), .AutoPlayIndex = autoPlayIndex});
    }

    /// What plays on the whole screen, once its picture is on show.
    VideoPlayer& WaitPlaying() {
        VideoPlayer& player = *FullScreen()->Player().videoPlayer;
        WaitUntil([&] { return player.IsPlaying(); }, "the video to play");
        return player;
    }

    /// The sound of the next half second.
    std::vector<float> Listen() {
        heard.clear();
        Seconds(0.5);
        return heard;
    }

    /// With PLINTH_PICTURES naming a folder, what is on screen is left there to look at.
    void Look(const std::string& name) {
        if (const char* pictures = std::getenv("PLINTH_PICTURES"))
            WriteFileAtomically(std::filesystem::path(pictures) / (name + ".png"), Screenshot().EncodePng());
    }

    std::vector<float> heard;
    std::optional<bool> layersHidden;
};

// The roots of the three clips' chords, none of them a note of another's chord.
constexpr double Roots[] = {220, 311.13, 440};

int ClipHeard(std::span<const float> sound) {
    const auto loudest = std::ranges::max_element(Roots, {}, [&](double root) { return Strength(sound, root); });
    return int(loudest - std::begin(Roots));
}

}  // namespace

TEST_F(LoungeVideo, TheWallsButtonOpensItsListWhichPlaysWithSoundAndStepsWithinIt) {
    Wall().fullscreenButton->clicked.Raise();
    WaitPlaying();
    EXPECT_EQ(layersHidden, true);
    const Ref<VimeoFullScreenUI> screen = FullScreen();
    EXPECT_EQ(screen->CurrentPlayingIndex(), 0);
    EXPECT_EQ(ClipHeard(Listen()), 0);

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
        EXPECT_EQ(ClipHeard(Listen()), index) << "at " << index;
    }
    Look("lounge-video-full-screen");
}

TEST_F(LoungeVideo, StartsAtTheChosenVideoAndGivesTheTourBackWhenClosed) {
    for (const auto& [chosen, played] : {std::pair{2, 2}, std::pair{7, 0}, std::pair{-1, 0}}) {
        Open(chosen);
        WaitPlaying();
        const Ref<VimeoFullScreenUI> screen = FullScreen();
        EXPECT_EQ(screen->CurrentPlayingIndex(), played) << chosen;
        EXPECT_EQ(ClipHeard(Listen()), played) << chosen;
        screen->OnClickExit();
        Frames(2);
        EXPECT_EQ(layersHidden, false) << chosen;
        EXPECT_FALSE(screen->IsVisible());
        EXPECT_FALSE(screen->Player().IsPlaying());
    }
}
}  // namespace plinth
