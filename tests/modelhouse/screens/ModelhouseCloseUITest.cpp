/*
 * Checks how the exit popup gets its banner: the frame stays hidden until the picture is there, a
 * failed download is tried again at the next opening, and a finished one is kept. A failure is
 * seen through the log, where a listener counts the lines that name the picture.
 * OpenAndAwaitBanner waits for either a texture or a new failure, so it ends in both cases.
 */
#include "modelhouse/screens/ModelhouseCloseUI.h"

#include "engine/canvas/graphics/RawImage.h"
#include "engine/system/Log.h"
#include "tests/modelhouse/screens/ModelhouseScreenTest.h"

namespace plinth::modelhouse {
namespace {

using namespace testing;

constexpr const char* BannerPath = "/modelhouse/event_images/event_exit.png";

class ExitPopup : public ModelhouseScreenTest {
protected:
    ExitPopup() {
        // The log outlives the test's members, so the count is shared with it.
        Log::Written().Add([failures = bannerFailures](LogLevel, std::string_view text) {
            if (text.find("event_exit.png") != std::string_view::npos)
                ++*failures;
        });
    }

    RawImage& Banner() const { return ui.Find<ModelhouseCloseUI>()->Object().Require<RawImage>("gift_event_image"); }
    /// Opens the popup and waits until its picture has come or has been given up.
    void OpenAndAwaitBanner() {
        // The count only grows, so the wait compares it with its value before this opening.
        // Otherwise an earlier failure would end the wait at once.
        const int failures = *bannerFailures;
        ui.Open<ModelhouseCloseUI>();
        EXPECT_FALSE(Banner().Object().ActiveSelf()) << "the frame is empty until the picture is there";
        RunUntil([&] { return Banner().GetTexture() || *bannerFailures > failures; });
        Settle();
    }
    void ServeFrom(std::string endpoint) {
        // Starts from the current options, so that only the endpoint changes.
        LaunchOptions options = provider.Options();
        options.stage.AssetBundleEndPoint = std::move(endpoint);
        provider.Update(std::move(options));
    }

    std::shared_ptr<int> bannerFailures = std::make_shared<int>(0);
};

TEST_F(ExitPopup, APictureThatCannotBeHadLeavesTheFrameHiddenAndTheNextOpeningTriesAgain) {
    ServeFrom("");
    OpenAndAwaitBanner();
    EXPECT_FALSE(Banner().Object().ActiveSelf());
    EXPECT_FALSE(Banner().GetTexture());
    TapText("돌아가기");
    Settle();
    EXPECT_FALSE(ui.Find<ModelhouseCloseUI>()->IsVisible());

    ServeFrom(service.Address());
    // Holds for one request: this opening gets the 404 and the next one the picture. These are the
    // two requests counted at the end, since the first opening was not pointed at the service.
    service.Inject(BannerPath, sample::Fault::Status(404).Times(1));
    OpenAndAwaitBanner();
    EXPECT_FALSE(Banner().Object().ActiveSelf());
    ui.Close<ModelhouseCloseUI>();

    OpenAndAwaitBanner();
    EXPECT_TRUE(Banner().Object().ActiveSelf());
    ASSERT_TRUE(Banner().GetTexture());
    ui.Close<ModelhouseCloseUI>();
    EXPECT_THAT(service.Requests(BannerPath), SizeIs(2));
}

TEST_F(ExitPopup, ClosingLetsTheDownloadFinishForTheNextOpening) {
    // Holds the answer back for 300 milliseconds, so that the popup is closed while the download
    // is still running.
    service.Inject(BannerPath, sample::Fault::Stall(std::chrono::milliseconds(300)).Times(1));
    ui.Open<ModelhouseCloseUI>();
    // Kept across the closing, to watch the picture arrive while the popup is not shown.
    const Ref<RawImage> banner = Banner();
    // Closing before the request has arrived would not test a download under way.
    ASSERT_TRUE(service.WaitForRequests(BannerPath));
    ui.Close<ModelhouseCloseUI>();
    RunUntil([&] { return bool(banner->GetTexture()); });

    ui.Open<ModelhouseCloseUI>();
    Settle();
    EXPECT_TRUE(banner->Object().ActiveSelf());
    // Still one request: the second opening shows the texture that came after the closing.
    EXPECT_THAT(service.Requests(BannerPath), SizeIs(1));
}

}  // namespace
}  // namespace plinth::modelhouse
