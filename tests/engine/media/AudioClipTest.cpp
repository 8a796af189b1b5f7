/*
 * Checks that sound files become clips in the mixer's own format, that unreadable ones are refused
 * by name, and that the built-in sounds and template fields load. Small WAV files are built in
 * memory, so the expected samples follow from the numbers written into them.
 */
#include "engine/media/AudioSource.h"

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

template <class T>
void Put(std::string& to, T value) {
    // Writes the lowest byte first, as WAV requires, whatever the machine's order. A negative
    // sample is sign-extended by the cast, so its low bytes remain the right two's complement
    // ones.
    for (std::size_t byte = 0; byte < sizeof value; ++byte)
        to += static_cast<char>((std::uint64_t(value) >> (8 * byte)) & 0xFF);
}

/// A mono 16-bit WAV at `rate` that holds `samples`.
std::string MonoWav(int rate, const std::vector<std::int16_t>& samples) {
    std::string file = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36.
    Put(file, std::uint32_t(36 + 2 * samples.size()));
    file += "WAVEfmt ";
    // Neighbouring 16-bit fields are packed into one number, the earlier in the low half: PCM with
    // one channel, then 2 bytes per frame with 16 bits per sample.
    for (const std::uint32_t field :
         {16u, 1u | (1u << 16), std::uint32_t(rate), std::uint32_t(2 * rate), 2u | (16u << 16)})
        Put(file, field);
    file += "data";
    Put(file, std::uint32_t(2 * samples.size()));
    for (const std::int16_t sample : samples)
        Put(file, sample);
    return file;
}

using AudioClips = EngineTest;

TEST_F(AudioClips, AreDecodedIntoTheMixersFormat) {
    // 4000 samples at 8 kHz last half a second, and 16384 of 32768 is a level of 0.5.
    std::vector<std::int16_t> samples(4000, 16384);
    samples[1999] = -16384;
    const AudioClip clip = AudioClip::Decode(MonoWav(8000, samples), "steps.wav");
    EXPECT_NEAR(clip.Length(), 0.5, 0.001);
    // Mono is heard at full strength on both sides.
    EXPECT_NEAR(clip.Samples()[6000 * 2], 0.5f, 0.01f);
    EXPECT_NEAR(clip.Samples()[6000 * 2 + 1], 0.5f, 0.01f);
    // The dip of one sample at 8 kHz comes at six times its place at 48.
    const std::span<const float> dip = clip.Samples().subspan(1999 * 6 * 2, 12);
    EXPECT_LT(std::ranges::min(dip), 0);
}

TEST_F(AudioClips, ThatCannotBeDecodedNameTheirFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"junk.wav", std::string(5000, 'x')},
        {"empty.wav", ""},
        {"silent.wav", MonoWav(8000, {})},
        {"cut.wav", MonoWav(8000, std::vector<std::int16_t>(100)).substr(0, 30)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THAT([&] { AudioClip::Decode(bytes, name); },
                    testing::ThrowsMessage<AssetError>(testing::StartsWith(name + ": ")))
            << name;
}

TEST_F(AudioClips, OfTheModelHouseShipWithTheLibraryAndLoopWithoutASeam) {
    const std::pair<const char*, double> lengths[] = {
        {"sounds/opening.wav", 10.5}, {"sounds/loop.wav", 24}, {"sounds/click.wav", 0.09},
        {"sounds/walk.wav", 0.4},     {"sounds/run.wav", 0.4}, {"sounds/select.wav", 1.4},
    };
    for (const auto& [path, length] : lengths)
        EXPECT_DOUBLE_EQ(BuiltInAssets().Load<AudioClip>(path)->Length(), length) << path;

    // Round the end of the loop, the sound moves no more than it does anywhere within it.
    const std::span<const float> loop = BuiltInAssets().Load<AudioClip>("sounds/loop.wav")->Samples();
    float largestStep = 0;
    // The channels alternate, so the previous sample of the same channel is two places back.
    for (std::size_t i = 2; i < loop.size(); ++i)
        largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 2]));
    EXPECT_LE(std::abs(loop[0] - loop[loop.size() - 2]), largestStep);
    EXPECT_LE(std::abs(loop[1] - loop[loop.size() - 1]), largestStep);
    // Silence at the join would pass the two checks above without proving anything.
    EXPECT_GT(std::abs(loop[0]) + std::abs(loop[1]), 0.0001f) << "the music plays across the join";
}

TEST_F(AudioClips, AreFieldsOfTemplates) {
    // The clip is given as a path and loaded while the template is spawned, so a missing file
    // already throws there. The source plays at once, before any frame has run.
    SceneObject& speaker =
        Spawn(R"({"AudioSource": {"clip": "sounds/click.wav", "volume": 0.5, "playOnAwake": true}})");
    AudioSource& source = speaker.Require<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.clip->Length(), 0.09);

    EXPECT_THROW(Spawn(R"({"AudioSource": {"clip": "sounds/none.wav"}})"), AssetError);
}

}  // namespace
}  // namespace plinth
