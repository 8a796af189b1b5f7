/*
 * Loads videos through the player against the test's service and checks the file chosen, the steps
 * to playback and the failures reported. The fixture wires player and VideoPlayer together in an
 * otherwise empty launch, and its two callbacks write the outcome that Load waits for.
 */
#include "engine/media/VideoPlayer.h"
#include "tests/scenarios/Viewer.h"
#include "ui/video/PlinthVimeoPlayer.h"

namespace plinth::inline ui {

namespace {

using namespace testing;

class VideoService : public Viewer {
protected:
    VideoService() {
        Launch({.mode = "None"});
        SceneObject& object = SceneObject::Create("Video");
        player = object.AddComponent<PlinthVimeoPlayer>();
        player->videoPlayer = object.AddComponent<VideoPlayer>();
        player->OnLoadSuccess.Add([this] { outcome = "loaded"; });
        player->OnLoadError.Add([this] { outcome = "failed"; });
        Frames(1);
    }

    std::string Load(const std::string& address) {
        player->PlayVideo(address);
        WaitUntil([this] { return !outcome.empty(); }, "the metadata");
        // Empties the outcome, so that the next Load waits for its own result.
        return std::exchange(outcome, {});
    }

    Ref<PlinthVimeoPlayer> player;
    std::string outcome;
};

}  // namespace

TEST_F(VideoService, PlaysTheChosenSizeAndThenAnotherVideo) {
    // Addresses may be a link, a bare number or a number with a query. A wish for 800 gives the
    // 720 file, 0 gives 1080 and 100 gives 360.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"https://video.example/channels/top10/1", 800, "video=1&height=720"},
        {"2", 0, "video=2&height=1080"},
        {"1?t=20", 100, "video=1&height=360"},
    };
    for (const auto& [address, resolution, file] : cases) {
        player->selectedResolution = resolution;
        ASSERT_EQ(Load(address), "loaded") << address;
        // The first Play prepares the video without starting it; the second one runs it.
        player->Play();
        WaitUntil([this] { return player->videoPlayer->IsPrepared(); }, "the video");
        EXPECT_FALSE(player->IsPlaying());

        player->Play();
        WaitUntil([this] { return player->videoPlayer->Position() > 0.2; }, "the video to run");
        EXPECT_THAT(player->videoPlayer->url, EndsWith(file));
    }
}

TEST_F(VideoService, TellsOfWhatCannotBeLoaded) {
    player->PlayVideo("no digits");
    EXPECT_EQ(Load("7"), "failed");
    EXPECT_EQ(Load("99999999999"), "failed");
    // Three addresses but one request: the other two are turned down before the service is asked.
    EXPECT_THAT(service.Requests("?fields="), SizeIs(1));

    player->SignIn("wrong");
    EXPECT_EQ(Load("1"), "failed");
    EXPECT_FALSE(player->IsVideoMetadataLoaded());
    EXPECT_ANY_THROW(VimeoVideo::Parse(R"({"error": "private"})"));
}

}  // namespace plinth::inline ui
