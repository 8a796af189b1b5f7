#include "danji/screens/web/HoShortsWebView.h"

#include "danji/core/Messages.h"
#include "engine/system/Screen.h"
#include "engine/web/WebView.h"
#include "ui/core/UiMessages.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {
namespace {

/// A pull up by less than this many units is undone.
constexpr float MaximizeMargin = 100;
/// A sheet within this many pixels of the screen's top returns there.
constexpr float MinimizeMargin = 100;

}  // namespace

float SnapBackGoal(float start, float height, const SheetStops& stops) {
    if (height > stops.fullScreen)
        return stops.fullScreen;
    if (height < stops.resting)
        return stops.resting;
    if (height > start)
        return height > stops.resting + MaximizeMargin ? stops.maximized : stops.resting;
    return height > stops.fullScreen - MinimizeMargin / stops.scale ? stops.fullScreen : stops.resting;
}

void HoShortsWebView::Initialize() {
    UnitSheet::Initialize();
    OnCommand("closeWebview", [] { Dispatcher::Get<MessageHoDetailWebViewClosed>().Dispatch(); });

    OnEvent("BACK", [this] { MinimizeOnce(); });
    OnEvent("LOCK_TO_LANDSCAPE", [] { Screen::SetOrientation(Orientation::LandscapeRight); });
    OnEvent("LOCK_TO_PORTRAIT", [] { Screen::SetOrientation(Orientation::Portrait); });
    OnEvent("swipeBegin", [this] { OnSwipeBegin(); });
    OnEvent("swipe", [this](const ReactEvent::Data& data) { OnSwipe(data.y - data.moveY); });
    OnEvent("swipeEnd", [this] { OnSwipeEnd(); });
    // A page that misses the lift, which its browser may drop, must not hold the sheet mid-way.
    Page().fingersLifted.Add(this, [this] { OnSwipeEnd(); });
    OnEvent("phoneVerificationWithWebviewClose", [this] {
        UiHelper::State().CompletePhoneVerification();
        MinimizeWithCheckInquireUI();
    });
    OnEvent("REQUEST_INQUIRY_WITHOUT_ITEM", [this] {
        MinimizeOnce();
        Dispatcher::Get<MessageInquiryInWebView>().Dispatch();
    });
}

void HoShortsWebView::Begin(const UIParam& param) {
    const WebViewType type = param.Require<HoShortsWebViewParam>().Type;
    SetActive("sk_shorts", type == WebViewType::Shorts);
    SetActive("sk_profile", type == WebViewType::Agent_Profile);
    SetActive("sk_listing", type == WebViewType::None);
    swipeStart.reset();
    Open(param, std::nullopt);
}

void HoShortsWebView::OnMaximized() {
    LoadPage(Parameter().Require<HoShortsWebViewParam>().Url);
}

void HoShortsWebView::OnPageLoaded() {
    if (Moving() != Movement::Minimize)
        UnitSheet::OnPageLoaded();
}

void HoShortsWebView::MinimizeOnce() {
    if (Moving() != Movement::Minimize)
        Minimize();
}

void HoShortsWebView::OnSwipeBegin() {
    if (!pageAtTop)
        return;
    swipeStart = Size().Height();
    // Stopped on its way, the sheet is already between its stops.
    swipeMoved = Moving() == Movement::SnapBack;
    if (swipeMoved)
        Size().StopResize();
}

void HoShortsWebView::OnSwipe(float distance) {
    if (!pageAtTop || !swipeStart || !std::isfinite(distance))
        return;
    swiping = true;
    swipeMoved = true;
    Size().SetSize(Size().Height() + distance, SheetSize::Minimum::Respect);
}

void HoShortsWebView::OnSwipeEnd() {
    // A busy browser may scroll the page under a finger that has already moved the sheet; the sheet must not be left
    // where the finger let go.
    if (!swipeStart || !(pageAtTop || swipeMoved))
        return;
    swiping = false;
    const float start = *std::exchange(swipeStart, std::nullopt);
    const SheetStops stops{Size().InitialHeight, MaximizedHeight(), Size().HeightBelow(0), Size().Scale()};
    if (Moving() == Movement::None)
        Move(Movement::SnapBack, SnapBackGoal(start, Size().Height(), stops));
}

}  // namespace plinth::danji
