#include "engine/web/WebView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/Waits.h"
#include "engine/net/Url.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/web/ShippedPages.h"
#include "engine/web/WebLayer.h"
#include "engine/web/WebPage.h"

namespace plinth::inline engine {
namespace {

constexpr float UnitDpi = 320;

}  // namespace

WebView::WebView() = default;

WebView::~WebView() = default;

void WebView::Load(std::string url) {
    const bool remote = IsHttpUrl(url) || ShippedPages::IsLoadable(url);
    page = remote ? std::make_unique<WebPage>(*this, url) : nullptr;
    report = remote ? Task<>() : ReportWithoutPage(std::move(url));
}

Task<> WebView::ReportWithoutPage(std::string url) {
    co_await NextFrame();
    Guarded([&] { url == Blank ? loaded.Raise(url) : Fail("Only http, https and shipped pages can be shown"); });
}

void WebView::Evaluate(std::string_view script) {
    if (page)
        page->Evaluate(script);
}

std::string WebView::Origin() const {
    return page ? OriginOfPage(page->Url()) : "";
}

std::string WebView::OriginOfPage(std::string_view url) {
    constexpr std::string_view File = "file://";
    return url.starts_with(File) ? std::string(File) : OriginOf(url);
}

void WebView::SetVisible(bool value) {
    visible = value;
    RefreshShown();
}

Rect WebView::Area() const {
    const float pixelsPerUnit = marginsInPixels ? 1 : UnitDpi / Screen::Metrics().dpi;
    const Vec2 keyboard(0, page && page->IsEditing() ? Screen::Metrics().keyboardHeight : 0);
    const Vec2 low = glm::max(glm::round(Vec2(margins.left, margins.bottom) * pixelsPerUnit), keyboard);
    const Vec2 high = Screen::Size() - glm::round(Vec2(margins.right, margins.top) * pixelsPerUnit);
    return {low, glm::max(low, high)};
}

void WebView::RefreshShown() {
    if (visible && IsActiveAndEnabled())
        Service<WebLayer>().Show(*this);
    else if (WebLayer* layer = FindService<WebLayer>())
        layer->Hide(*this);
}

void WebView::Fail(std::string reason) {
    page.reset();
    failed.Raise(reason);
}

void RegisterWebComponents() {
    RegisterComponents<WebView>();
}

}  // namespace plinth::inline engine
