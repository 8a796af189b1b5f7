#include "modelhouse/core/ModelhouseAudioController.h"

#include "engine/media/AudioSource.h"
#include "engine/system/Time.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

constexpr int Rate = AudioFormat::Rate;

/// The same level throughout, so that what is heard shows who is playing.
AudioClipPtr Level(float level, double seconds) {
    return std::make_shared<AudioClip>(std::vector<float>(std::size_t(seconds * Rate) * AudioFormat::Channels, level));
}

class Music : public EngineTest {
protected:
    Music() {
        Service<AudioMixer>().tap = [this](std::span<const float> block) {
            heard.insert(heard.end(), block.begin(), block.end());
        };
    }

    /// Starts the music with an opening of two seconds.
    ModelhouseAudioController& Start() {
        SceneObject& object = SceneObject::Create("AudioController");
        const auto source = [&](AudioClipPtr clip) {
            AudioSource& made = SceneObject::Create("Source", object).AddComponent<AudioSource>();
            made.clip = std::move(clip);
            return Ref(made);
        };
        auto& controller = object.AddComponent<ModelhouseAudioController>();
        controller.startBGMAudioSource = source(Level(0.1f, 2));
        controller.loopBGMAudioSource = source(Level(0.2f, 1));
        controller.UIAudioSource = source(Level(0.4f, 0.1));
        controller.vimeoAudioSource = source(nullptr);
        return controller;
    }

    /// The left channel of the sound at that many seconds from the start.
    float At(double seconds) const { return heard.at(std::size_t(seconds * Rate) * AudioFormat::Channels); }
    float Latest() const { return heard.at(heard.size() - 2); }

    std::vector<float> heard;
};

TEST_F(Music, TheOpeningHandsOverToTheLoopAndAClickPlaysOverIt) {
    ModelhouseAudioController& controller = Start();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Latest(), 0.1f);
    RunSeconds(3);
    // Across the last tenth of the opening, one fades out as the other fades in.
    EXPECT_NEAR(At(1.9), 0.15f, 0.01f);
    EXPECT_FLOAT_EQ(Latest(), 0.2f);

    controller.PlayUISFX();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Latest(), 0.6f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Latest(), 0.2f);
}

TEST_F(Music, TheLoopPlaysOnAtFullVolumeWhenTheOpeningEndsBeforeItsFade) {
    // Slow frames: the opening ends before the counted time reaches its fade.
    Time::SetScale(0.25f);
    Start();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Latest(), 0.2f);
}

TEST_F(Music, MutingSilencesMusicAndClicksAlike) {
    ModelhouseAudioController& controller = Start();
    RunSeconds(3);
    controller.MuteSound();
    controller.PlayUISFX();
    RunSeconds(0.05);
    EXPECT_FLOAT_EQ(Latest(), 0);
    controller.UnmuteSound();
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Latest(), 0.2f);
}

}  // namespace
}  // namespace plinth::modelhouse
