/*
 * Draws the web views on show and routes input events to their pages. Views are drawn either with
 * the canvas they are sorted by or, when they have none, in the screen overlay. One interceptor on
 * the input service passes each event to the matching Take, and a result of true keeps the event
 * from the module. A touch picks the focused view through ViewAt; keys and text then follow that
 * focus, while the wheel goes to the view under the pointer. Drawing and hit tests share the same
 * canvas lookup, so both agree on what lies on top.
 */
#include "engine/web/WebLayer.h"

#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/draw/MaskClip.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebView.h"

namespace plinth::inline engine {
namespace {

constexpr float CssPixelsPerNotch = 80;

struct PageKey {
    Key key;
    std::string_view name;
    int virtualCode;
};

// Escape is missing because it is the back button, which stays the module's.
constexpr PageKey PageKeys[] = {
    {Key::Backspace, "Backspace", 8},
    {Key::Tab, "Tab", 9},
    {Key::Return, "Enter", 13},
    {Key::End, "End", 35},
    {Key::Home, "Home", 36},
    {Key::LeftArrow, "ArrowLeft", 37},
    {Key::UpArrow, "ArrowUp", 38},
    {Key::RightArrow, "ArrowRight", 39},
    {Key::DownArrow, "ArrowDown", 40},
    {Key::Delete, "Delete", 46},
    {Key::Minus, "-", 189},
    {Key::Equals, "=", 187},
};

/// {"x", "y"} in CSS pixels from the view's top left.
Json PagePoint(const WebView& view, Vec2 position) {
    // Screen y grows upwards and page y downwards. With an area from (100, 200) to (500, 800) and
    // a density of 2, the position (300, 700) becomes x = 200 / 2 = 100 and y = 100 / 2 = 50.
    const Rect area = view.Area();
    const Vec2 point = Vec2(position.x - area.min.x, area.max.y - position.y) / Browser::Density();
    return {{"x", point.x}, {"y", point.y}};
}

std::string_view TouchType(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "touchStart";
    case TouchPhase::Ended: return "touchEnd";
    case TouchPhase::Canceled: return "touchCancel";
    default: return "touchMove";
    }
}

/// The nearest canvas around an object that is sorted by itself; null when there is none.
const Canvas* SortedCanvasOf(const SceneObject& object) {
    // The walk up the parents stops at the first canvas with an order of its own. If none has one,
    // it ends with the outermost canvas, which OrderOf then counts as 0.
    const Canvas* found = nullptr;
    for (const SceneObject* it = &object; it && !(found && found->order); it = it->Parent().Get())
        if (const Canvas* canvas = it->TryGet<Canvas>())
            found = canvas;
    return found;
}

int OrderOf(const SceneObject& object) {
    const Canvas* canvas = SortedCanvasOf(object);
    // An object outside every canvas ranks above them all.
    return canvas ? canvas->order.value_or(0) : std::numeric_limits<int>::max();
}

void DrawPage(Gpu& gpu, const Rect& area, Texture* picture) {
    gpu.SetScissor(area);
    // The white stays visible until the page has its first picture, and wherever the picture does
    // not reach.
    gpu.Clear(colors::White, false);
    ShaderProgram* program = gpu.Program("passes/copy");
    if (!picture || !program)
        return;

    // While a resize is under way the picture has the old height; it hangs from the top, as the page will.
    const int height = static_cast<int>(std::lround(area.Width() * picture->Height() / picture->Width()));
    // In an area 400 wide and 300 high, a picture of 800 by 1000 gets a height of 500. Its lowest
    // 200 rows fall below the area, where the scissor cuts them off.
    gpu.SetViewport({area.min.x, area.max.y - height}, {area.Width(), height});
    gpu.SetState(RenderState::Flat());
    gpu.Use(*program);
    gpu.Set("tint", colors::White);
    gpu.SetTexture("source", picture);
    gpu.DrawFullScreen();
}

}  // namespace

WebLayer::WebLayer() {
    Service<CanvasSystem>().overlayDrawn.Add(
        this, [this](Gpu& gpu, IVec2 pixels, Canvas& canvas) { DrawViewsOn(&canvas, gpu, pixels); });
    Service<RenderSystem>().Add(*this);
    Service<Input>().interceptor = [this](const InputEvent& event) {
        return std::visit([this](const auto& typed) { return Take(typed); }, event);
    };
}

WebLayer::~WebLayer() {
    Service<Input>().interceptor = nullptr;
    Service<RenderSystem>().Remove(*this);
}

void WebLayer::Show(WebView& view) {
    // A view is listed once however often it is shown. New ones go to the end, and among equal
    // orders ViewAt prefers the later.
    if (!std::ranges::count(views, &view, &Ref<WebView>::Get))
        views.emplace_back(view);
}

void WebLayer::Hide(WebView& view) {
    // References whose view is already gone are cleared out on the way.
    std::erase_if(views, [&](const Ref<WebView>& shown) { return !shown || shown.Get() == &view; });
    if (focused.Get() == &view)
        focused = nullptr;
}

Ref<WebView> WebLayer::ViewAt(Vec2 position) const {
    Ref<WebView> top;
    for (const Ref<WebView>& view : views)
        if (view->Area().Contains(position) && (!top || OrderOf(view->Object()) >= OrderOf(top->Object())))
            top = view;
    if (!top)
        return {};

    // Only the first hit is compared. It must be on an overlay canvas and rank strictly higher
    // than the view; at equal order the view keeps the touch.
    const std::vector<CanvasHit> hits = RaycastCanvases(position);
    const bool covered =
        !hits.empty() && hits[0].canvas->IsOverlay() && OrderOf(*hits[0].object) > OrderOf(top->Object());
    return covered ? nullptr : top;
}

bool WebLayer::Hides(const SceneObject& object, const Rect& screenRect) const {
    return std::ranges::any_of(views, [&](const Ref<WebView>& view) {
        // The intersection equals `screenRect` only if the view contains all of it; a partly
        // covered object is not hidden.
        return Intersection(view->Area(), screenRect) == screenRect && OrderOf(view->Object()) >= OrderOf(object);
    });
}

bool WebLayer::WantsKeyboard() const {
    return focused && focused->page && focused->page->IsEditing() && PageHasKeys();
}

void WebLayer::DrawViewsOn(const Canvas* canvas, Gpu& gpu, IVec2 pixels) {
    for (const Ref<WebView>& view : views) {
        if (SortedCanvasOf(view->Object()) != canvas)
            continue;

        DrawPage(gpu, view->Area(), view->page ? view->page->Picture() : nullptr);
        // The drawing that goes on after this with the same Gpu must not inherit the page's
        // scissor and viewport.
        gpu.SetScissor(std::nullopt);
        gpu.SetViewport({0, 0}, pixels);
    }
}

bool WebLayer::PageHasKeys() const {
    // The centre stands for the whole view: something on top that covers only an edge does not
    // take the keys away.
    return focused && focused->page && ViewAt(focused->Area().Center()) == focused;
}

bool WebLayer::Take(const TouchEvent& event) {
    // The assignment is intended: a touch that lands on no view clears the focus, and so takes the
    // keys from the page. Later phases look the finger up instead, so a drag that leaves the view
    // still belongs to it.
    if (event.phase == TouchPhase::Began && (focused = ViewAt(event.position)))
        fingers[event.fingerId] = focused;
    const auto finger = fingers.find(event.fingerId);
    if (finger == fingers.end())
        return false;

    const Ref<WebView> view = finger->second;
    const bool lifted = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (lifted)
        fingers.erase(finger);
    if (view && view->page) {
        Json points = Json::array();
        if (event.phase != TouchPhase::Canceled)
            points.emplace_back(PagePoint(*view, event.position))["id"] = event.fingerId;
        // The lifted finger is already erased, so only the others count. With two fingers on a
        // view, the first to lift gives false and the second true; fingers on other views make no
        // difference.
        const bool last =
            lifted && std::ranges::none_of(fingers, [&](const auto& held) { return held.second == view; });
        view->page->Touch(TouchType(event.phase), std::move(points), last);
    }
    // The touch is consumed even when the view or its page has gone, so the module never gets the
    // tail of a touch whose start it did not see.
    return true;
}

bool WebLayer::Take(const MouseMoveEvent& event) {
    // Kept for the wheel, whose handler takes its position from here.
    pointer = event.position;
    return false;
}

bool WebLayer::Take(const WheelEvent& event) {
    const Ref<WebView> view = ViewAt(pointer);
    if (!view || !view->page)
        return false;

    Json wheel = PagePoint(*view, pointer);
    // The sign flips because a positive deltaY scrolls a page down: one notch gives -80 and -2
    // notches give 160.
    wheel.update({{"type", "mouseWheel"}, {"deltaX", 0}, {"deltaY", -event.notches * CssPixelsPerNotch}});
    view->page->Send("Input.dispatchMouseEvent", wheel);
    return true;
}

bool WebLayer::Take(const KeyEvent& event) {
    const PageKey* key = std::ranges::find(PageKeys, event.key, &PageKey::key);
    if (key == std::end(PageKeys) || !PageHasKeys())
        return false;

    // The carriage return makes Return act as typed input, which breaks a line or submits a form.
    // Characters in general come through the TextEvent overload instead.
    focused->page->Send("Input.dispatchKeyEvent", {{"type", event.down ? "keyDown" : "keyUp"},
                                                   {"key", key->name},
                                                   {"windowsVirtualKeyCode", key->virtualCode},
                                                   {"text", event.key == Key::Return ? "\r" : ""}});
    // The module sees every release, or a key pressed before the page had the focus would stay down.
    return event.down;
}

bool WebLayer::Take(const TextEvent& event) {
    if (!PageHasKeys())
        return false;

    // Text still being composed is provisional, and each update replaces the one before;
    // insertText enters the final text.
    if (event.composing) {
        const std::size_t caret = event.text.size();
        focused->page->Send("Input.imeSetComposition",
                            {{"text", event.text}, {"selectionStart", caret}, {"selectionEnd", caret}});
    } else {
        focused->page->Send("Input.insertText", {{"text", event.text}});
    }
    return true;
}

}  // namespace plinth::inline engine
