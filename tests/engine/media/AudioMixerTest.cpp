/*
 * Checks the mixer by listening to it: a tap records every block it makes while engine frames run
 * at a fixed step. The clips are mostly constant levels, so a recorded value tells which sources
 * were playing and how loud. Recorded sound is interleaved stereo, so indices into it are twice
 * the frame number. The last test looks at the other outlet, the queue from which the host takes
 * its sound.
 */
#include "engine/media/AudioSource.h"

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

constexpr int Rate = AudioFormat::Rate;
/// Frames of sound in one engine frame at the fixed step.
constexpr int FrameFrames = Rate / 30;

/// The same level on both channels throughout, so that what is heard shows who is playing.
AudioClipPtr Level(float level, double seconds) {
    // The duration is cut down to whole frames before the channels are counted, so both channels
    // are equally long.
    return std::make_shared<AudioClip>(std::vector<float>(std::size_t(seconds * Rate) * AudioFormat::Channels, level));
}

struct Mixing : EngineTest {
    Mixing() { Listen(); }

    // Starts an empty recording and attaches it to the current mixer, so it has to be called again
    // after a restart.
    void Listen() {
        heard.clear();
        Service<AudioMixer>().tap = [this](std::span<const float> block) {
            heard.insert(heard.end(), block.begin(), block.end());
        };
    }

    AudioSource& NewSource() { return SceneObject::Create("Speaker").AddComponent<AudioSource>(); }
    /// The left channel of the latest frame of sound.
    float Latest() const { return heard.at(heard.size() - 2); }

    std::vector<float> heard;
};

TEST_F(Mixing, LoopsAClipAndLaysAOneShotOverIt) {
    AudioSource& music = NewSource();
    music.clip = Level(0.1f, 0.05);
    music.loop = true;
    music.Play();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Latest(), 0.1f);
    EXPECT_EQ(heard.size(), std::size_t(Rate) * 2);

    // The one-shot lasts 0.5 s, so it adds 0.2 to the music after 0.2 s and is gone after 0.7 s.
    music.PlayOneShot(Level(0.2f, 0.5));
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Latest(), 0.3f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Latest(), 0.1f);
    EXPECT_TRUE(music.IsPlaying());

    // Every sample has been heard, with no gap where the loop comes round.
    EXPECT_THAT(std::span(heard).first(Rate * 2), testing::Each(0.1f));
}

TEST_F(Mixing, VolumeMuteAndTheListenerScaleWhatIsHeard) {
    struct Case {
        float volume;
        bool mute;
        float listener;
        float heard;
    };
    // The last case shows that a volume above 1 is limited to 1.
    const Case cases[] = {
        {1, false, 1, 0.5f},     {0.5f, false, 1, 0.25f}, {1, true, 1, 0},
        {1, false, 0.5f, 0.25f}, {0.5f, false, 0, 0},     {2, false, 1, 0.5f},
    };
    AudioSource& source = NewSource();
    source.clip = Level(0.5f, 100);
    source.Play();
    for (const Case& given : cases) {
        source.volume = given.volume;
        source.mute = given.mute;
        AudioListener::SetVolume(given.listener);
        // A change of volume is eased over the first frame, so only the second has the final
        // level.
        RunFrames(2);
        EXPECT_FLOAT_EQ(Latest(), given.heard) << given.volume << " " << given.mute << " " << given.listener;
    }
    // A muted source plays on unheard.
    EXPECT_TRUE(source.IsPlaying());
    // Six cases of two frames make 0.4 s, including those that were muted or had the listener at
    // 0.
    EXPECT_NEAR(source.Position(), double(std::size(cases)) * 2 / 30, 1e-9);
}

TEST_F(Mixing, IsSilentWhileTheAppIsInTheBackground) {
    AudioSource& source = NewSource();
    source.clip = Level(0.5f, 10);
    source.Play();
    // The source still counts as playing in the background, and needs no new Play to be heard
    // again.
    engine->backgroundChanged.Raise(true);
    RunFrames(2);
    EXPECT_EQ(Latest(), 0);
    EXPECT_TRUE(source.IsPlaying());
    engine->backgroundChanged.Raise(false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Latest(), 0.5f);
}

TEST_F(Mixing, ChangesOfVolumeAreEasedOverAFrame) {
    AudioSource& source = NewSource();
    source.clip = Level(1, 10);
    source.Play();
    RunFrames();
    EXPECT_EQ(heard.front(), 1) << "a sound starts at full strength";

    const std::size_t before = heard.size();
    source.mute = true;
    RunFrames();
    const std::span eased = std::span(heard).subspan(before);
    EXPECT_TRUE(std::ranges::is_sorted(eased, std::greater<>()));
    // One frame is 2 * FrameFrames samples, so this index is its middle, where the fall from 1 to
    // 0 has reached a half.
    EXPECT_NEAR(eased[FrameFrames], 0.5f, 0.01f);
    EXPECT_EQ(eased.back(), 0);
}

TEST_F(Mixing, OverlappingOneShotsCountAsPlayingUntilTheLastEnds) {
    AudioSource& clicks = NewSource();
    // Each click lasts 9 frames. The second starts after 3, so the first ends at frame 9 and the
    // second at frame 12.
    const AudioClipPtr click = Level(0.25f, 0.3);
    clicks.PlayOneShot(click);
    RunFrames(3);
    clicks.PlayOneShot(click);
    RunFrames(3);
    EXPECT_FLOAT_EQ(Latest(), 0.5f);

    RunFrames(5);  // 0.37 s: the first has ended.
    EXPECT_FLOAT_EQ(Latest(), 0.25f);
    EXPECT_TRUE(clicks.IsPlaying());
    RunFrames(2);  // 0.43 s.
    EXPECT_FALSE(clicks.IsPlaying());
    EXPECT_EQ(Latest(), 0);

    // The first two frames of sound carry the first click alone; the overlap starts with the frame of the second.
    EXPECT_FLOAT_EQ(heard[(3 * FrameFrames - 1) * 2], 0.25f);
    // The second click begins on the first sample after the third frame, not somewhere within a
    // block.
    EXPECT_FLOAT_EQ(heard[3 * FrameFrames * 2], 0.5f);
}

TEST_F(Mixing, AClipThatDoesNotLoopEndsOnItsLastSample) {
    AudioSource& source = NewSource();
    source.clip = Level(0.5f, 0.5);
    source.Play();
    RunFrames(15);
    EXPECT_FALSE(source.IsPlaying());
    // Rate samples are half a second of stereo, the whole clip, so neither its start nor its end
    // is faded.
    EXPECT_THAT(std::span(heard).first(Rate), testing::Each(0.5f));

    source.Play();
    source.Pause();
    RunSeconds(1);
    // A paused source still counts as playing although nothing is heard; disabling it stops it.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Latest(), 0);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "a disabled source cannot play";
}

TEST_F(Mixing, TheSameSceneSoundsTheSameEveryRun) {
    // Everything is created anew on each call, so the second run shares no source or clip with the
    // first.
    const auto play = [this] {
        Listen();
        AudioSource& music = NewSource();
        // Three stereo frames do not divide an engine frame evenly, so the loop comes round at a
        // different place in each block.
        music.clip = std::make_shared<AudioClip>(std::vector<float>{0.1f, -0.1f, 0.3f, 0.2f, -0.4f, 0});
        music.loop = true;
        music.Play();
        AudioSource& steps = NewSource();
        for (int step = 0; step < 20; ++step) {
            steps.PlayOneShot(Level(0.05f * float(step % 4), 0.2), 0.5f);
            music.volume = 1 - float(step) / 20;
            RunFrames(step % 3 + 1);
        }
        return heard;
    };
    const std::vector<float> first = play();
    Restart();
    EXPECT_EQ(play(), first);
    // The steps run 1, 2, 3 frames in turn: six rounds of 6, then 1 and 2, make 39.
    EXPECT_EQ(first.size(), std::size_t(39) * FrameFrames * 2);
}

TEST_F(Mixing, TheHostTakesTheOldestFirstFromABoundedQueue) {
    AudioMixer& mixer = Service<AudioMixer>();
    AudioSource& source = NewSource();
    source.clip = std::make_shared<AudioClip>(std::vector<float>{0.5f, 0.5f});
    source.Play();
    RunFrames(2);
    std::vector<float> taken(10);
    // Take counts stereo frames, not samples, so ten places hold 5. Only the first frame carries
    // sound, which is why the next one, at index 2, is zero.
    EXPECT_EQ(mixer.Take(taken), 5u);
    EXPECT_EQ(taken[0], 0.5f);
    EXPECT_EQ(taken[2], 0);
    EXPECT_EQ(mixer.Queued(), std::size_t(2 * FrameFrames - 5));

    RunSeconds(3);  // Nobody takes them.
    EXPECT_EQ(mixer.Queued(), std::size_t(Rate * AudioMixer::QueueSeconds));
    // Filled with ones beforehand, so that a zero read below must have been written by Take. There
    // is room for two seconds, yet only the one second that the queue keeps comes out.
    taken.assign(std::size_t(Rate) * 4, 1);
    EXPECT_EQ(mixer.Take(taken), std::size_t(Rate));
    EXPECT_EQ(taken[0], 0) << "the oldest were dropped";
    EXPECT_EQ(mixer.Take(taken), 0u);
}

}  // namespace
}  // namespace plinth
