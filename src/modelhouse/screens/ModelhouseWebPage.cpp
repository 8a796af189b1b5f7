#include "modelhouse/screens/ModelhouseWebPage.h"

#include "engine/async/Waits.h"
#include "engine/net/Url.h"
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
    return IsHttpUrl(address) ? page.Load(address) : page.LoadShipped(address);
}

void ModelhouseWebPage::Close() {
    open = false;
    tasks.StopAll();
    UiHelper::State().OnChangeResoluton.RemoveAll(this);
    page.StopWorker();
    page.Unload();
}

void ModelhouseWebPage::ApplyMargins() {
    page.View().SetPixelMargins({.top = std::max(0, topMargin())});
}

Task<> ModelhouseWebPage::FollowResolution() {
    co_await NextFrame();
    ApplyMargins();
}

}  // namespace plinth::modelhouse
