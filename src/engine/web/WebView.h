#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace plinth::inline engine {

class WebPage;

/// A web page in a rectangle of the screen. It takes the touches inside it. It lies over the canvas that it is on and
/// under those of a higher order; one that is on no canvas lies over them all.
///
/// It loads and runs while hidden or on an inactive object, but shows only when visible and enabled. The page sends
/// with `window.plinth.postMessage(text)`. Its dialogs are dismissed unseen unless alerts are on. Events are raised on
/// the main thread, and never from inside a call.
class WebView : public Component {
public:
    static constexpr std::string_view Blank = "about:blank";

    /// From the screen's edges.
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    WebView();
    ~WebView() override;

    /// Replaces the page, and ends in `loaded` or `failed`. Any address but http, https, `Blank` and those that
    /// `ShippedPages::IsLoadable` takes fails, and so does an address that gives no page, such as a download. A load
    /// that gives way to the next is never reported.
    void Load(std::string url);
    /// Runs JavaScript in the page; nothing happens when there is none.
    void Evaluate(std::string_view script);
    /// Of the page now, as `OriginOfPage` writes it; empty when there is none.
    std::string Origin() const;
    /// `OriginOf`, or "file://" for a file: the origin that a page at `url` sends its messages under.
    static std::string OriginOfPage(std::string_view url);

    /// Hidden at first.
    void SetVisible(bool value);
    bool IsVisible() const { return visible; }
    /// In device units: pixels times dpi / 320.
    void SetMargins(Margins value) { margins = value, marginsInPixels = false; }
    void SetPixelMargins(Margins value) { margins = value, marginsInPixels = true; }
    /// With alerts on, the text of each of the page's alerts is raised as `alerted`; the page goes on without waiting
    /// for it to be seen. Confirmations and prompts are always declined.
    void SetAlerts(bool value) { alerts = value; }
    bool ShowsAlerts() const { return alerts; }
    /// In pixels from the bottom left. It ends above the on-screen keyboard while that is up for the page.
    Rect Area() const;

    /// The text, and the origin of the frame that sent it.
    Event<std::string, std::string> messageReceived;
    /// With the address; also when the page has gone on to another by itself. An HTTP error's page counts as loaded.
    Event<std::string> loaded;
    /// With the reason: the page could not be had, or the browser is missing or has crashed. The view is blank now.
    Event<std::string> failed;
    Event<std::string> alerted;
    /// When the page has taken in the lift of the last finger on it, or the browser has dropped it, and all that the
    /// page sent before is in. A page may stop hearing a finger, and what it began with one must end all the same.
    Event<> fingersLifted;

private:
    friend class WebPage;
    friend class WebLayer;

    void OnEnable() override { RefreshShown(); }
    void OnDisable() override { RefreshShown(); }
    void RefreshShown();
    void Fail(std::string reason);
    Task<> ReportWithoutPage(std::string url);

    Margins margins;
    bool marginsInPixels = false;
    bool visible = false;
    bool alerts = false;
    std::unique_ptr<WebPage> page;
    Task<> report;
};

void RegisterWebComponents();

}  // namespace plinth::inline engine
