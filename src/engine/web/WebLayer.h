#pragma once

#include "engine/input/InputEvent.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Ref.h"

#include <map>
#include <vector>

namespace plinth::inline engine {

class Canvas;
class SceneObject;
class WebView;

/// The web views on show: draws each over its own canvas, and gives them their input.
class WebLayer final : public Tracked, private ScreenOverlay {
public:
    WebLayer();
    ~WebLayer();

    void Show(WebView& view);
    void Hide(WebView& view);
    /// The top view at a point of the screen, unless a higher canvas takes touches there.
    Ref<WebView> ViewAt(Vec2 position) const;
    /// Whether a view is drawn over all of `screenRect`, which is where that object of a canvas lies.
    bool Hides(const SceneObject& object, const Rect& screenRect) const;
    /// What is typed now would go into a page's text field.
    bool WantsKeyboard() const;

private:
    void DrawOverlay(Gpu& gpu, IVec2 pixels) override { DrawViewsOn(nullptr, gpu, pixels); }
    void DrawViewsOn(const Canvas* canvas, Gpu& gpu, IVec2 pixels);

    /// The view last touched gets the keys, unless something has come over it since.
    bool PageHasKeys() const;
    bool Take(const TouchEvent& event);
    bool Take(const MouseMoveEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const KeyEvent& event);
    bool Take(const TextEvent& event);
    bool Take(const MouseButtonEvent&) { return false; }
    bool Take(const AccelerationEvent&) { return false; }

    std::vector<Ref<WebView>> views;
    /// A finger belongs to the view it landed on until it lifts.
    std::map<int, Ref<WebView>> fingers;
    Ref<WebView> focused;
    Vec2 pointer;
};

}  // namespace plinth::inline engine
