/*
 * Wraps a sheet page and passes its events on, showing the view only once a page has loaded. Open
 * starts from a clean Close, then follows the screen's size and starts a timer beside the load.
 * Close stops both, so neither can act on a page that has been left.
 */
#include "modelhouse/screens/ModelhouseWebPage.h"

#include "engine/async/Waits.h"
#include "engine/net/Url.h"
#include "engine/system/Log.h"
#include "engine/web/WebView.h"
#include "ui/helpers/UiState.h"

namespace plinth::modelhouse {

ModelhouseWebPage::ModelhouseWebPage(WebView& view, bool alerts, TopMargin topMargin)
    : page(view), topMargin(std::move(topMargin)) {
    view.SetAlerts(alerts);
    view.SetVisible(false);
    page.loaded.Add(this, [this] {
        page.View().SetVisible(true);
        loaded.Raise();
    });
    page.failed.Add(this, [this] { failed.Raise(); });
    page.commandReceived.Add(this, [this](const std::string& command) { commandReceived.Raise(command); });
    view.alerted.Add(this, [this](const std::string& text) {
        // Alerts come from the view itself, not from the page wrapper, so they are dropped here
        // while the page is closed.
        if (open)
            alerted.Raise(text);
    });
}

ModelhouseWebPage::~ModelhouseWebPage() {
    UiHelper::State().OnChangeResoluton.RemoveAll(this);
}

bool ModelhouseWebPage::Open(std::string_view address) {
    Close();
    open = true;
    page.StartWorker();
    UiHelper::State().OnChangeResoluton.Add(this, [this](int, int) { tasks.Run(FollowResolution()); });
    ApplyMargins();
    // An address that is not http or https is looked up among the shipped pages.
    const bool loading = IsHttpUrl(address) ? page.Load(address) : page.LoadShipped(address);
    if (loading)
        tasks.Run(GiveUpOnAStalledLoad());
    return loading;
}

// A load that neither ends nor fails, as that of a reply cut short may, would leave the screen waiting for ever.
Task<> ModelhouseWebPage::GiveUpOnAStalledLoad() {
    // Unscaled time keeps the limit at 30 real seconds even if the game's clock is slowed or
    // paused.
    co_await DelayUnscaled(LoadPatienceSeconds);
    if (page.IsLoaded())
        co_return;
    Log::Warning("The page did not load within {} seconds", LoadPatienceSeconds);
    page.Unload();
    failed.Raise();
}

void ModelhouseWebPage::Close() {
    open = false;
    // This also ends the load timer, which would otherwise report a failure after the page was
    // closed.
    tasks.StopAll();
    UiHelper::State().OnChangeResoluton.RemoveAll(this);
    page.StopWorker();
    page.Unload();
}

void ModelhouseWebPage::ApplyMargins() {
    // A negative margin, from a rectangle that reaches above the screen, counts as zero.
    page.View().SetPixelMargins({.top = std::max(0, topMargin())});
}

Task<> ModelhouseWebPage::FollowResolution() {
    co_await NextFrame();
    ApplyMargins();
}

}  // namespace plinth::modelhouse
