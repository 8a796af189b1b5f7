#pragma once

#include "ui/core/ScreenUI.h"
#include "ui/sheets/SheetPage.h"
#include "ui/sheets/SheetSize.h"

namespace plinth::inline ui {

/// Base of the bottom sheets that show a web page. The template has a `WebView` on an object "WebViewImpl", and
/// names the rectangle that rises as "sheet" unless that is the screen's own.
///
/// `Begin` starts listening; the subclass then loads its page and resizes. `Close` undoes all of it.
class WebSheet : public ScreenUI, public IBackButtonEventReceiver {
public:
    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;
    std::string_view FullThrottle() const override { return size->IsResizing() ? "UIWebView:Update" : ""; }
    /// Sends the page "backButton", or leaves when there is no page, or it has been silent since the last press.
    void OnBackButtonEventReceived() override;

    /// Passes a text of the host on to the page.
    void OnMessageFromReact(const std::string& message) { page->Send(message); }
    /// The page has told of something that the sheet has yet to act on.
    bool HasPageMessages() const { return page->HasQueued(); }

    void Describe(Fields& fields) override;

protected:
    SheetPage& Page() { return *page; }
    SheetSize& Size() { return *size; }
    const SheetSize& Size() const { return *size; }
    /// Shows the view, or the object "Skeleton" in its place.
    void ShowPage(bool show);

    // The table of what the page may ask, filled in `Initialize`. Anything else that it sends has no effect.

    void OnCommand(std::string word, Action action) { commands[std::move(word)] = std::move(action); }
    void OnEvent(std::string name, Action action);
    /// An event that comes without its data is dropped.
    void OnEvent(std::string name, std::function<void(const ReactEvent::Data&)> action);

    // These come only while the sheet is open.

    virtual void OnPageLoaded() { ShowPage(true); }
    virtual void OnLoadError() {}
    /// The user wants out without asking the page.
    virtual void Leave() { Close(); }
    /// A frame after the change, when the canvas has its new scale.
    virtual void OnResolutionChanged() = 0;

private:
    void ConsumeReactMessage(const std::string& command);
    void ConsumeReactEvent(const ReactEvent& event);
    Task<> FollowResolution();

    Ref<RectTransform> sheet;
    /// The height while it is closed.
    float collapsedHeight = 0;
    bool backUnanswered = false;
    std::optional<SheetPage> page;
    std::optional<SheetSize> size;
    std::map<std::string, Action> commands;
    std::map<std::string, std::function<void(const ReactEvent&)>> events;
};

/// Base of the sheets that rise to a margin below the top of the screen and stay there.
class FullWebSheet : public WebSheet {
public:
    void Begin(const UIParam& param) override;
    void Describe(Fields& fields) override;

protected:
    /// Loads the page and raises the sheet to `shortfall` units below its resting height. False, and neither happens,
    /// for an invalid address.
    bool Show(std::string_view url, float shortfall = 0);
    /// Closes the sheet and says why, with a button that runs `retry`.
    void CloseWithError(std::string description, Action retry);

private:
    void OnResolutionChanged() override;
    void MeasureHeights();

    /// In pixels.
    float topMargin = 200;
};

}  // namespace plinth::inline ui
