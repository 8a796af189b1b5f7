/*
 * Runs the life of a sheet that holds a web page. Open measures the heights, registers listeners
 * and starts the rise; on arrival the subclass's OnMaximized runs, while a finished Minimize leads
 * to Close. The page drives much of this through commands and events, and changes in the UI state
 * are relayed back to it. Movements go through Move, whose kind, together with whether the size is
 * still changing, tells subclasses what the sheet is doing. Loading runs beside this: LoadPage
 * hides the page and OnPageLoaded shows it.
 */
#include "danji/screens/web/UnitSheet.h"

#include "danji/screens/ScreenAnalytics.h"
#include "danji/screens/inquiry/InquireUI.h"
#include "danji/screens/inquiry/PhoneNumber.h"
#include "data/records/RecordJson.h"
#include "engine/assets/Json.h"
#include "engine/async/Waits.h"
#include "engine/system/Host.h"
#include "engine/system/Screen.h"
#include "framework/lifecycle/IPlinthFramework.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/messaging/NativeAPI.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {
namespace {

constexpr float DefaultHeaderMargin = 127;
/// The share of the screen that the resting sheet takes, with its bar.
constexpr float HeightRate = 0.2f;
/// A page whose pictures are slow is shown this long after its text is there.
constexpr float ContentSettleSeconds = 1;

using enum SheetSize::Minimum;

}  // namespace

void UnitSheet::Initialize() {
    WebSheet::Initialize();
    // Keeps clear what lies outside the safe area, but at least the default. With 2400 pixels of
    // screen and 2200 safe, the margin is 200; with 2300 safe it is 127, not 100.
    headerMargin = std::max(DefaultHeaderMargin, Screen::Size().y - Screen::Metrics().safeArea.Height());
    buttonHeight = Object().Require<RectTransform>("ButtonRect").Height();
    AddButtonClickEvent("WebExpandButton", [this] { OnClickExpand(); });
    for (const char* button : {"WebCloseButton", "Scrim"})
        AddButtonClickEvent(button, [this] { Leave(); });
    AddCommands();
    AddEvents();
}

void UnitSheet::AddCommands() {
    OnCommand("statusBarDarkContent", [] { Host().SetStatusBarIconsDark(true); });
    OnCommand("statusBarLightContent", [] { Host().SetStatusBarIconsDark(false); });
    // The false says that the page asked for this, so the relay in Listen stays quiet.
    OnCommand("showPyeong", [] { UiHelper::State().ShowPyeong(false); });
    OnCommand("showM2", [] { UiHelper::State().ShowM2(false); });
    OnCommand("increaseWebview", [this] { Maximize(); });
    OnCommand("decreaseWebview", [this] { MinimizeWithCheckInquireUI(); });
    OnCommand("sendPhoneNumberToWebView", [this] { SendPhoneNumberToWebView(StoredPhoneNumber().value_or("")); });
    OnCommand("exitUnity", [this] { services->framework.Quit(); });
    OnCommand("sendItemData", [this] {
        // The record is parsed again so that it nests as an object, not as a quoted string. A
        // sheet opened without a detail sends nothing.
        if (itemDetail)
            SendRecord("itemData", Json::parse(WriteRecord(*itemDetail)));
    });
}

void UnitSheet::AddEvents() {
    OnEvent("DOMContentLoaded", [this] { loadWait.Run(CountAsLoaded()); });
    OnEvent("sendPhoneNumberToUnity", [](const ReactEvent::Data& data) { StorePhoneNumber(data.phone); });
    OnEvent("scrollY", [this](const ReactEvent::Data& data) {
        // A negative offset counts as the top too. Once the page itself scrolls, the finger is no
        // longer pulling the sheet, so the swipe ends.
        pageAtTop = data.y <= 0;
        swiping = false;
    });
    OnEvent("phoneVerification", [](const ReactEvent::Data& data) {
        MarkPhoneVerified(data.phone);
        UiHelper::State().UpdatePhoneVerification(data.phone);
    });
}

void UnitSheet::Open(const UIParam& param, std::optional<ItemDetailData> detail) {
    WebSheet::Begin(param);
    itemDetail = std::move(detail);
    pageAtTop = true;
    SetActive("Scrim", false);
    Listen();

    MeasureRestingHeight();
    Size().MinimumHeight = -buttonHeight / Size().Scale();
    UiHelper::State().UIWebViewInitHeight = Size().InitialHeight * Size().Scale();

    NativeAPI::SendFirebaseLogEvent("contentview_apt");
    Maximize();
}

void UnitSheet::Close() {
    headerMargin = DefaultHeaderMargin;
    swiping = false;
    // The page may have turned the screen to landscape.
    Screen::SetOrientation(Orientation::Portrait);
    // Keeps a countdown still under way from marking the page loaded after closing.
    loadWait.StopAll();
    loadTimer.reset();
    StopListening();
    WebSheet::Close();
}

std::string_view UnitSheet::FullThrottle() const {
    return swiping || Size().IsResizing() ? "UIWebView:Update" : "";
}

void UnitSheet::Listen() {
    // Opening again without a Close would otherwise register each handler twice.
    StopListening();
    // A change that a page asked for is not echoed to it.
    const auto relay = [this](const char* word) {
        return [this, word](bool fromUi) {
            if (fromUi)
                Page().SendCommand(word);
        };
    };
    UiState& state = UiHelper::State();
    state.OnShowPyeong.Add(this, relay("showPyeong"));
    state.OnShowM2.Add(this, relay("showM2"));
    state.OnShowPhoneVerification.Add(this, [this] { Page().SendCommand("showPhoneVerification"); });
    Dispatcher::Get<MessageDebugMessageToWebview>().Add(&Page(), &SheetPage::SendDebug);
}

void UnitSheet::StopListening() {
    UiState& state = UiHelper::State();
    state.OnShowPyeong.RemoveAll(this);
    state.OnShowM2.RemoveAll(this);
    state.OnShowPhoneVerification.RemoveAll(this);
    // Added under the page, not the sheet, so it must be removed under the page.
    Dispatcher::Get<MessageDebugMessageToWebview>().RemoveAll(&Page());
}

void UnitSheet::LoadPage(std::string_view url) {
    // A countdown begun by the previous page must not mark the new one as loaded.
    loadWait.StopAll();
    loadTimer.emplace("LoadWebViewTimer", "", true);
    pageAtTop = true;
    ShowPage(false);
    if (!Page().Load(url))
        Page().Unload();
}

Task<> UnitSheet::CountAsLoaded() {
    co_await Delay(ContentSettleSeconds);
    Page().MarkLoaded();
}

void UnitSheet::OnPageLoaded() {
    if (loadTimer)
        UiHelper::State().CompleteWebViewLoading(fmt::format("{:.0f} ms", loadTimer->End()));
    ShowPage(true);
}

void UnitSheet::SendPhoneNumberToWebView(const std::string& number) {
    SendRecord("phoneNumber", {{"phone", number}});
}

void UnitSheet::SendRecord(const char* type, const Json& data) {
    Page().Send(Json{{"target", "webview"}, {"type", type}, {"data", data}}.dump());
}

// The button only tells the page; Maximize runs when the page sends increaseWebview in turn.
void UnitSheet::OnClickExpand() {
    Page().SendCommand("increaseWebview");
    analytics::SheetExpanded(*services, DataProvider().Options().appsflyerId);
}

// The kind stays set after the resize ends, so read it through Moving. Hide alone may go below the
// minimum height.
void UnitSheet::Move(Movement kind, float height, Action onComplete) {
    movement = kind;
    swiping = false;
    Size().Resize(height, kind == Movement::Hide ? Ignore : Respect, std::move(onComplete));
}

void UnitSheet::Maximize() {
    Move(Movement::Maximize, MaximizedHeight(), [this] {
        SetActive("Scrim", true);
        OnMaximized();
    });
}

void UnitSheet::Minimize() {
    SetActive("Scrim", false);
    Move(Movement::Minimize, Size().MinimumHeight, [this] {
        // The page is told before Close ends the sheet.
        OnMinimized();
        Close();
    });
}

void UnitSheet::MinimizeWithCheckInquireUI() {
    if (const Ref<InquireUI> inquiry = UICollection().Find<InquireUI>(); inquiry && inquiry->IsShowBottomPopup())
        HideWebview({});
    else
        Minimize();
}

void UnitSheet::ShowWebview() {
    // Jumps down first, so that the sheet rises whatever height it had.
    Size().SetSize(-buttonHeight, Respect);
    Move(Movement::Show, Size().InitialHeight);
}

void UnitSheet::HideWebview(Action onComplete) {
    SetActive("Scrim", false);
    Move(Movement::Hide, -buttonHeight, std::move(onComplete));
}

void UnitSheet::OnResolutionChanged() {
    MeasureRestingHeight();
    Size().MinimumHeight = Size().InitialHeight - SheetSize::ResilenceMargin / Size().Scale();
    // In landscape the sheet takes the full height, without the header margin. A square screen
    // counts as portrait.
    Size().SetSize(Screen::Height() >= Screen::Width() ? MaximizedHeight() : Size().HeightBelow(0), Respect);

    // Its goal was measured on the old screen.
    if (Moving() == Movement::Maximize)
        Maximize();
}

void UnitSheet::MeasureRestingHeight() {
    // A screen 2000 pixels high, a bar of 100 and a scale of 2 give (0.2 * 2000 - 100) / 2 = 150
    // units.
    Size().InitialHeight = (HeightRate * Screen::Size().y - buttonHeight) / Size().Scale();
}

}  // namespace plinth::danji
