/*
 * Plays videos from a loopback HTTP server through a VideoPlayer and checks the pictures, states,
 * events and sound that come out. The fixture serves a generated clip whose grey level tells which
 * picture is on show, and its event handlers record ends, start positions and failures. Tests move
 * the engine on with RunFrames, RunSeconds and RunUntil and read those records in between. A test
 * that needs another source registers its own reply, and sets the player's url before playing.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/media/AudioSource.h"

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace plinth {
namespace {

using namespace std::chrono_literals;
using Reply = LoopbackServer::Reply;

// Each step of grey is 20, so the last picture is 9 * 20 = 180. A byte holds the steps of at most
// 13 pictures (12 * 20 = 240).
constexpr int Pictures = 10;

/// One second of raw video. Each picture is white on top, and below a lighter grey than the one before.
std::string GreySteps() {
    // At 10 pictures a second, picture n is due from n / 10 s on. Full range keeps the grey bytes
    // as they are, which Shown() relies on.
    std::string file = "YUV4MPEG2 W6 H2 F10:1 Ip A1:1 Cmono XCOLORRANGE=FULL\n";
    for (int picture = 0; picture < Pictures; picture++)
        file += "FRAME\n" + std::string(6, '\xFF') + std::string(6, static_cast<char>(picture * 20));
    return file;
}

/// A video that the build bakes for the sample service.
std::string SampleVideo(const std::string& name) {
    return ReadFile(ShareDirectory() / "plinth-sample/custom" / name).value();
}

struct Video : EngineTest {
    Video() {
        server.On("/steps",
                  Reply{.body = GreySteps(), .contentType = "video/x-raw", .headers = {{"Accept-Ranges", "bytes"}}});
        player.url = server.Url("/steps");
        player.ended.Add([this] { ends++; });
        player.started.Add([this] { starts.push_back(player.Position()); });
        player.failed.Add([this](const std::string& reason) { failures.push_back(reason); });
    }

    // Turns the grey of the lower row back into a picture number: 140 / 255 * 255 / 20 gives 7.
    // Rounding absorbs small errors of colour conversion. Row 0 is the bottom one, as the test of
    // the white row at y = 1 shows.
    int Shown() const { return RoundToInt(player.Output()->Pixels().Pixel(0, 0).r * 255 / 20); }

    LoopbackServer server;
    VideoPlayer& player = SceneObject::Create("Video").AddComponent<VideoPlayer>();
    int ends = 0;
    /// Where the video was each time it started.
    std::vector<double> starts;
    std::vector<std::string> failures;
};

TEST_F(Video, ShowsEveryPictureInTurnAndStopsOnTheLast) {
    player.Prepare();
    RunUntil([&] { return player.Output()->Width() == 6; });
    // This wait is as long as the clip. If preparing also played it, the early pictures would be
    // gone before `seen` starts and the count below would fall short.
    RunSeconds(1);
    EXPECT_NEAR(player.Duration(), 1, 0.1);
    EXPECT_GT(player.Output()->Pixels().Pixel(0, 1).r, 0.95f);

    std::set<int> seen{Shown()};
    player.Play();
    // The comma runs the insert at each check, and only `ends == 1` decides when to stop.
    RunUntil([&] { return seen.insert(Shown()), ends == 1; });
    RunSeconds(1);
    EXPECT_EQ(std::ssize(seen), Pictures);
    EXPECT_EQ(Shown(), Pictures - 1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Video, IsPreparedBeforeItPlaysAndSaysWhenItStarts) {
    EXPECT_EQ(player.State(), VideoState::Idle);
    player.Prepare();
    EXPECT_EQ(player.State(), VideoState::Preparing);
    RunUntil([&] { return player.State() != VideoState::Preparing; });
    // Leaves time for an unwanted start to show itself in `starts`.
    RunSeconds(0.5);
    EXPECT_EQ(player.State(), VideoState::Prepared);
    EXPECT_THAT(starts, testing::IsEmpty());

    player.Play();
    RunUntil([&] { return !starts.empty(); });
    EXPECT_EQ(player.State(), VideoState::Playing);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_LT(starts[0], 0.05) << "from the start";

    RunSeconds(0.2);
    player.Seek(0.1);
    RunSeconds(0.1);
    EXPECT_EQ(starts.size(), 1u) << "a seek goes on playing";
    // Read before the pause, so that the position of the second start can be compared with it.
    const double paused = player.Position();
    player.Pause();
    RunFrames();
    EXPECT_EQ(player.State(), VideoState::Prepared);
    player.Play();
    RunUntil([&] { return ends == 1; });
    RunFrames();
    EXPECT_EQ(player.State(), VideoState::Prepared) << "it stands at its end";
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[1], paused, 0.05) << "it goes on from where it paused";
    EXPECT_TRUE(player.Error().empty());
}

TEST_F(Video, LoopsPausesAndSeeks) {
    player.loop = true;
    player.Play();
    // The ended event comes at the end of each pass even when looping, so two ends and picture 2
    // mean the third pass is under way.
    RunUntil([&] { return ends == 2 && Shown() == 2; });

    player.Pause();
    RunSeconds(1);
    EXPECT_EQ(Shown(), 2);

    for (const int picture : {7, 1}) {
        // Aims at the middle of a picture's time: picture 7 is shown from 0.7 to 0.8 s, so 0.75
        // cannot round to a neighbour. The player is still paused, so the seek alone has to bring
        // up the picture, first forwards and then backwards.
        player.Seek(picture / 10.0 + 0.05);
        RunUntil([&] { return Shown() == picture || !failures.empty(); });
    }
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_F(Video, WhatCannotBePlayedFailsOnce) {
    server.On("/junk.mp4", Reply{.body = std::string(5000, 'x')});
    // Cut before the first FRAME, this is a valid header with no picture after it.
    server.On("/empty", Reply{.body = GreySteps().substr(0, GreySteps().find("FRAME"))});
    // The same bytes play when served over HTTP, so here it is the bare file path that must be
    // refused.
    WriteFileAtomically(stateDirectory.Path() / "local", GreySteps());

    // Looping must not turn one failure into a series of them.
    player.loop = true;
    for (const std::string& url : {server.Url("/junk.mp4"), server.Url("/empty"), server.Url("/missing"),
                                   (stateDirectory.Path() / "local").string()}) {
        player.url = url;
        player.Play();
        RunUntil([&] { return !failures.empty(); });
        // A repeated failure would arrive in these frames. The exchange below then empties the
        // list for the next url.
        RunFrames(3);
        EXPECT_EQ(std::exchange(failures, {}).size(), 1u) << url;
        EXPECT_EQ(player.State(), VideoState::Failed) << url;
        EXPECT_FALSE(player.Error().empty());
    }
    EXPECT_THAT(starts, testing::IsEmpty());

    player.Prepare();
    EXPECT_EQ(player.State(), VideoState::Preparing) << "it tries again";
}

TEST_F(Video, PlaysItsSoundThroughTheMixerWhileItPlays) {
    server.On("/showcase.mp4", Reply{.body = SampleVideo("showcase.mp4"), .contentType = "video/mp4"});
    player.url = server.Url("/showcase.mp4");
    std::vector<float> heard;
    Service<AudioMixer>().tap = [&](std::span<const float> block) {
        heard.insert(heard.end(), block.begin(), block.end());
    };
    // Looks only at samples from `start` on. Marks are earlier sizes of `heard`, which only grows,
    // so the subspan stays in range.
    const auto loudestSince = [&](std::size_t start) {
        float loudest = 0;
        for (const float sample : std::span(heard).subspan(start))
            loudest = std::max(loudest, std::abs(sample));
        return loudest;
    };
    // Decoding takes real time, which the simulated clock would outrun.
    const auto playUntil = [&](double position) {
        // Also stops at the end of the video, so playUntil(100) means playing to the end.
        RunUntil([&] { return std::this_thread::sleep_for(10ms), player.Position() >= position || ends > 0; });
    };

    player.Play();
    RunUntil([&] { return !starts.empty(); });
    EXPECT_EQ(loudestSince(0), 0) << "nothing before the first picture";
    playUntil(2.5);
    EXPECT_GT(loudestSince(0), 0.05f);

    const Ref<AudioSource> output = SceneObject::Create("Output").AddComponent<AudioSource>();
    player.audioOutput = output;
    output->mute = true;
    // A frame runs before the mark is taken, so that sound mixed before the mute is not counted.
    RunFrames();
    std::size_t mark = heard.size();
    playUntil(3.5);
    EXPECT_EQ(loudestSince(mark), 0) << "muted through its output";

    output->mute = false;
    player.Pause();
    RunFrames();
    mark = heard.size();
    RunSeconds(0.5);
    EXPECT_EQ(loudestSince(mark), 0) << "paused";

    player.Play();
    mark = heard.size();
    playUntil(100);
    EXPECT_GT(loudestSince(mark), 0.05f);
    RunFrames();
    EXPECT_EQ(player.State(), VideoState::Prepared);
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_F(Video, CanBeDestroyedWhileTheServerStalls) {
    // Replaces the clip the constructor registered. The answer is an hour away, so the player is
    // still waiting for it when destroyed.
    server.On("/steps", Reply{.delay = 1h});
    // `player` is a plain reference and must not be used once the object is gone; the Ref can
    // still be asked whether it lives.
    const Ref<VideoPlayer> handle = player;
    player.Play();
    RunUntil([&] { return !server.Requests().empty(); });

    Destroy(player.Object());
    RunFrames();
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace plinth
