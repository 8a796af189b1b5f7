/*
 * Plays two films from the test's own service through a VideoPlayer made by the test. One test
 * covers preparing, seeking, looping and the picture's size, and the other taps the sound that
 * reaches the host.
 */
#include "engine/media/VideoPlayer.h"
#include "engine/scene/SceneObject.h"
#include "tests/scenarios/Viewer.h"

namespace plinth {
namespace {

TEST_F(Viewer, TheIntroVideoStreamsFromTheServiceToItsEndAndLoops) {
    Launch({.mode = "None"});
    VideoPlayer& player = SceneObject::Create("Video").AddComponent<VideoPlayer>();
    player.url = service.Address() + "/custom/loadingCloud.mp4";
    player.loop = true;
    player.Play();
    Drive().patienceSeconds = std::numeric_limits<double>::infinity();
    WaitUntil([&] { return player.IsPrepared(); });

    // Only 0.2 s is left to play after the seek. For a film longer than 1.2 s, a position between
    // 0.2 and 1 can then come only from starting over.
    player.Seek(player.Duration() - 0.2);
    WaitUntil([&] { return player.Position() < 1 && player.Position() > 0.2; });
    EXPECT_GT(player.Output()->Width(), 100);
}

TEST_F(Viewer, TheHostHearsTheSoundOfAVideo) {
    Launch({.mode = "None"});
    float loudest = 0;
    Drive().hearing = [&](std::span<const float> samples) {
        for (const float sample : samples)
            loudest = std::max(loudest, std::abs(sample));
    };
    VideoPlayer& player = SceneObject::Create("Video").AddComponent<VideoPlayer>();
    player.url = service.Address() + "/custom/showcase.mp4";
    player.Play();
    Drive().patienceSeconds = std::numeric_limits<double>::infinity();
    WaitUntil([&] { return player.Position() > 2; });
    EXPECT_GT(loudest, 0.05f);
}

}  // namespace
}  // namespace plinth
