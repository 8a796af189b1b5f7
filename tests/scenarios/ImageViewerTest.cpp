/*
 * Opens the image popup over the tour and checks stepping, loading, returning and zooming against
 * a sample image service. Open starts a popup with a list of addresses and a callback that counts
 * returns; the tests then press its buttons or pinch and drag, and read the texture on show. The
 * service records requests, which shows what was fetched, and can stall an answer so that pictures
 * arrive out of order.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/unopened/ModelhouseImageViewPopup.h"
#include "tests/scenarios/TourVisit.h"

namespace plinth {
namespace {

using namespace modelhouse;
using namespace testing;

/// On the tour, with pictures of the sample's image service opened as a tour screen would open them.
class ImageViewer : public TourVisit {
protected:
    void SetUp() override { EnterTheTour(); }

    std::string Picture(int number) const {
        return fmt::format("{}/images/modelhouse/{}.jpg", service.Address(), number);
    }

    // The return count starts again at zero here, so it covers only the latest opening.
    ModelhouseImageViewPopup& Open(std::vector<std::string> urls) {
        returned = 0;
        popup = Screens().Open<ModelhouseImageViewPopup>(
            ModelhouseImageViewPopup::ModelhouseImageViewPopupParam{std::move(urls), [this] { ++returned; }});
        return *popup;
    }

    /// The picture on show once it has come, or null.
    const Texture* Shown() const {
        const RawImage& image = *popup->Picture();
        return image.Enabled() ? image.GetTexture().get() : nullptr;
    }

    void WaitShown() {
        WaitUntil([&] { return Shown() != nullptr; }, "a picture");
    }

    std::size_t Asked(int number) { return service.Requests(fmt::format("/images/modelhouse/{}.jpg", number)).size(); }

    // Raises the click on the button itself, so the press does not depend on where the button lies
    // or what covers it.
    void Press(std::string_view name) {
        popup->Object().Require(fmt::format("sys_root/BasePanel/safe_area/{}", name)).Require<Button>().clicked.Raise();
    }

    Ref<ModelhouseImageViewPopup> popup;
    int returned = 0;
};

TEST_F(ImageViewer, StepsRoundThePicturesAskingEachOnceWithTheServicesQuery) {
    Open({Picture(1), Picture(2), Picture(3)});
    WaitShown();
    EXPECT_FALSE(Tour().IsVisible());
    EXPECT_TRUE(popup->Object().Require("sys_root/BasePanel/safe_area/left_btn").ActiveSelf());
    const sample::Request first = service.Requests("/images/modelhouse/1.jpg").at(0);
    EXPECT_EQ(first.Field("w"), "1080");
    EXPECT_EQ(first.Field("png"), "true");
    Look("image-viewer");

    // From index 0 of three pictures, left wraps to 2, right wraps back to 0, then right goes to 1
    // and left to 0.
    const std::pair<const char*, int> presses[] = {
        {"left_btn", 2}, {"right_btn", 0}, {"right_btn", 1}, {"left_btn", 0}};
    for (const auto& [button, index] : presses) {
        Press(button);
        EXPECT_EQ(popup->CurrentIndex(), index) << button;
        WaitShown();
    }
    // The first picture was on show three times, yet one request must have been enough.
    EXPECT_EQ(Asked(1), 1);
    EXPECT_EQ(Asked(2), 1);
    EXPECT_EQ(Asked(3), 1);

    Press("ReturnButton");
    Frames(2);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(Tour().IsVisible());
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(ImageViewer, ASlowPictureNeverReplacesALaterOneNorOutlivesItsOpening) {
    // Two stalls, one for each opening below that starts with the first picture.
    service.Inject("/images/modelhouse/1.jpg", sample::Fault::Stall(std::chrono::milliseconds(600)).Times(2));
    Open({Picture(1), Picture(2)});
    Press("right_btn");
    WaitShown();
    const Texture* second = Shown();
    // Outlasts the 600 ms stall, so the late picture has arrived by the time the texture is
    // compared.
    Seconds(1.5);
    EXPECT_EQ(Shown(), second);
    EXPECT_EQ(popup->CurrentIndex(), 1);

    // A picture still on its way when the viewer is left comes after the next opening's first picture.
    Press("ReturnButton");
    Open({Picture(1)});
    Press("ReturnButton");
    Open({Picture(3)});
    WaitShown();
    const Texture* third = Shown();
    Seconds(1.5);
    EXPECT_EQ(Shown(), third);
    // With a single picture there is nothing to step to, so the button is hidden.
    EXPECT_FALSE(popup->Object().Require("sys_root/BasePanel/safe_area/right_btn").ActiveSelf());
}

TEST_F(ImageViewer, AnEmptyListShowsNothingAndStillReturns) {
    Open({});
    // Stepping with no pictures must neither fail nor ask the service for anything.
    Press("right_btn");
    Frames(10);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_THAT(service.Requests("/images/modelhouse"), IsEmpty());
    Press("ReturnButton");
    EXPECT_EQ(returned, 1);
}

TEST_F(ImageViewer, PinchesAndDragsEaseBackIntoTheFrame) {
    Open({Picture(1)});
    WaitShown();
    RectTransform& picture = popup->ZoomTarget();
    const auto scale = [&] { return picture.Object().LocalScale().x; };
    const auto settle = [&] { WaitUntil([&] { return !popup->IsEasing(); }, "the picture to settle"); };

    // Two pinches of 2 ask for four times the size: the scale may overshoot the resting maximum,
    // but not the hard limit, until it eases back.
    Drive().Pinch(2);
    Drive().Pinch(2);
    EXPECT_GT(scale(), ModelhouseImageViewPopup::_ZOOM_IN_BASE_MAX + 0.5f);
    EXPECT_LE(scale(), ModelhouseImageViewPopup::_ZOOM_IN_MAX);
    settle();
    EXPECT_FLOAT_EQ(scale(), ModelhouseImageViewPopup::_ZOOM_IN_BASE_MAX);
    Look("image-viewer-zoomed");

    // The same at the small end: two halvings go below the resting minimum, never below the hard
    // one.
    Drive().Pinch(0.5f);
    Drive().Pinch(0.5f);
    EXPECT_LT(scale(), ModelhouseImageViewPopup::_ZOOM_OUT_BASE_MAX - 0.1f);
    EXPECT_GE(scale(), ModelhouseImageViewPopup::_ZOOM_OUT_MAX);
    settle();
    EXPECT_FLOAT_EQ(scale(), ModelhouseImageViewPopup::_ZOOM_OUT_BASE_MAX);

    // Dragged to the right, the picture opens a gap on its left, and comes back until its left edge meets the frame's.
    const Vec2 middle = Screen::Size() / 2.f;
    Drive().Drag(middle, middle + Vec2(200, 0));
    EXPECT_GT(picture.AnchoredPosition().x, 100);
    settle();
    // The frame is as wide as the unscaled picture and centred on 0. With a width of 1000 and a
    // scale of 2, the left edges meet at x 500, since 500 - 1000 = -500.
    const float left = picture.AnchoredPosition().x - picture.Width() * scale() / 2;
    EXPECT_NEAR(left, -picture.Width() / 2, 0.5f);
}

}  // namespace
}  // namespace plinth
