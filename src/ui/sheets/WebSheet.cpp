/*
 * Runs a sheet that shows a web page and reacts to its commands and events by name. Begin connects
 * the page and starts its worker; Close undoes this and collapses the sheet. Page messages reach
 * their handlers through two tables, and names without an entry are ignored. The full sheet adds
 * measured heights, so its Begin must run before Show.
 */
#include "ui/sheets/WebSheet.h"

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/web/WebView.h"
#include "ui/helpers/UiState.h"
#include "ui/popups/MessageBox.h"

namespace plinth::inline ui {

using enum SheetSize::Minimum;

void WebSheet::Initialize() {
    ScreenUI::Initialize();
    page.emplace(Object().Require<WebView>("WebViewImpl"));
    size.emplace(sheet ? *sheet : Object().Require<RectTransform>(), *page);
    size->SetSize(collapsedHeight, Ignore);
    page->commandReceived.Add(this, &WebSheet::ConsumeReactMessage);
    page->eventReceived.Add(this, &WebSheet::ConsumeReactEvent);
}

void WebSheet::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    backUnanswered = false;
    ShowPage(false);
    page->StartWorker();
    page->loaded.AddOnce(this, &WebSheet::OnPageLoaded);
    page->failed.AddOnce(this, &WebSheet::OnLoadError);

    auto& resolutionChanged = UiHelper::State().OnChangeResoluton;
    // The page is the owner key, so RemoveAll leaves handlers under other owners alone, and a
    // repeated opening does not double this one.
    resolutionChanged.RemoveAll(&*page);
    resolutionChanged.Add(&*page, [this](int, int) { StartRoutine(FollowResolution()); });
}

void WebSheet::Close() {
    UiHelper::State().OnChangeResoluton.RemoveAll(&*page);
    // A sheet closed before its page loaded or failed still has these one-time handlers, which
    // would add up at the next opening.
    page->loaded.Remove(this, &WebSheet::OnPageLoaded);
    page->failed.Remove(this, &WebSheet::OnLoadError);
    page->StopWorker();
    page->Unload();
    size->StopResize();
    // Any running resize is stopped by now, or it would raise the sheet again; `Ignore` lets the
    // height go below MinimumHeight.
    size->SetSize(collapsedHeight, Ignore);
    size->FullScreen = false;
    ScreenUI::Close();
}

// The first press on a loaded page asks the page; a second press leaves, unless a message came in
// between. While the page is loading, the first press leaves.
void WebSheet::OnBackButtonEventReceived() {
    // A plain document, such as terms or a server's error page, never answers and must not trap the user.
    if (page->IsLoaded() && !std::exchange(backUnanswered, true))
        page->SendCommand("backButton");
    else
        Leave();
}

void WebSheet::Describe(Fields& fields) {
    fields("sheet", sheet);
    fields("collapsedHeight", collapsedHeight);
}

void WebSheet::ShowPage(bool show) {
    page->View().SetVisible(show);
    SetActive("Skeleton", !show);
}

void WebSheet::OnEvent(std::string name, Action action) {
    events[std::move(name)] = [action = std::move(action)](const ReactEvent&) { action(); };
}

void WebSheet::OnEvent(std::string name, std::function<void(const ReactEvent::Data&)> action) {
    events[std::move(name)] = [action = std::move(action)](const ReactEvent& event) {
        // An event without data is dropped here, while the overload above runs its action
        // regardless.
        if (event.data)
            action(*event.data);
    };
}

void WebSheet::ConsumeReactMessage(const std::string& command) {
    backUnanswered = false;
    if (const auto found = commands.find(command); found != commands.end())
        found->second();
}

void WebSheet::ConsumeReactEvent(const ReactEvent& event) {
    backUnanswered = false;
    if (const auto found = events.find(event.eventName); found != events.end())
        found->second(event);
}

Task<> WebSheet::FollowResolution() {
    co_await NextFrame();
    OnResolutionChanged();
}

void FullWebSheet::Begin(const UIParam& param) {
    WebSheet::Begin(param);
    MeasureHeights();
}

void FullWebSheet::Describe(Fields& fields) {
    WebSheet::Describe(fields);
    fields("topMargin", topMargin);
}

bool FullWebSheet::Show(std::string_view url, float shortfall) {
    if (!Page().Load(url))
        return false;
    Size().Resize(Size().InitialHeight - shortfall, Ignore);
    return true;
}

void FullWebSheet::CloseWithError(std::string description, Action retry) {
    // `CloseOnClick` makes the retry button close the box before `retry` runs.
    UICollection().Open<MessageBox>(MessageBox::MessageBoxUIParam{
        .Title = "오류",
        .Desc = std::move(description),
        .Datas = {{.Text = "닫기", .CloseButton = true}, {.Text = "재시도", .Action = std::move(retry)}},
        .CloseOnClick = true});
    Close();
}

void FullWebSheet::OnResolutionChanged() {
    MeasureHeights();
    // A resize under way would go on to a goal measured for the old screen.
    Size().StopResize();
    Size().SetSize(Size().FullScreen ? Size().HeightBelow(0) : Size().InitialHeight, Respect);
}

void FullWebSheet::MeasureHeights() {
    Size().InitialHeight = Size().HeightBelow(topMargin);
    // With 2400 pixels at scale 2 and a `topMargin` of 200, the sheet rests at 1100 units and its
    // minimum is 1050.
    Size().MinimumHeight = Size().HeightBelow(topMargin + SheetSize::ResilenceMargin);
}

}  // namespace plinth::inline ui
