#pragma once

#include "engine/async/TaskScope.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/web/Browser.h"

namespace plinth::inline engine {

class WebView;

/// The browser tab of one `WebView::Load`. A new tab for each load means that nothing of the last page can arrive late.
/// Whatever it tells its view may destroy it.
class WebPage : public Tracked {
public:
    WebPage(WebView& view, std::string url);
    ~WebPage();

    /// Empty until the first document has arrived.
    const std::string& Url() const { return url; }
    /// Null until the page has been painted.
    Texture* Picture() const { return picture.get(); }
    /// One of its text fields has the focus.
    bool IsEditing() const { return editing; }

    void Evaluate(std::string_view script);
    /// A command for the tab; dropped while that is still being opened.
    void Send(std::string_view method, Json parameters, Browser::OnResult onResult = {});
    /// Sends the touch to the page. With `last`, the view raises `fingersLifted` once the page is done with it.
    void Touch(std::string_view type, Json points, bool last);

private:
    void Attach(const std::string& targetId, const std::string& address);
    void Prepare(const std::string& address);
    void Navigate(const std::string& address);
    Task<> GiveUpOnSilentBrowser();
    void FollowView();
    void Resize();

    void OnNotified(const std::string& from, const std::string& method, const Json& parameters);
    void OnNavigated(const Json& frame);
    void OnDialog(const std::string& type, const std::string& message);
    void OnLoaded();
    Task<> ShowFrame(std::string base64Jpeg, int receipt);
    void Fail(const std::string& reason);

    WebView& view;
    Browser& browser;
    std::string target;
    std::string session;
    std::string url;
    /// By the id of the script context.
    std::map<int, std::string> origins;
    bool hasLoaded = false;
    bool editing = false;
    bool filming = false;
    bool resizing = false;
    Vec3 viewport;  ///< Width, height and density, as last sent.
    TexturePtr picture;
    int framesReceived = 0, frameShown = 0, framesDecoding = 0;
    int navigations = 0;  // Asked for so far, to tell one that another has replaced.
    /// The browser skips frames while it is resized or waits for receipts, and a page at rest sends no later one.
    bool mayBeStale = false;
    /// Held while the page is loading or on show: it runs in real time, so a simulated clock must not race ahead.
    std::shared_ptr<void> expected;
    TaskScope tasks;
};

}  // namespace plinth::inline engine
