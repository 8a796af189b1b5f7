#pragma once

#include "engine/input/InputEvent.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Ref.h"

#include <map>
#include <vector>

namespace plinth::inline engine {

class WebView;

/// The web views on show, the latest on top: draws them over the canvases, and gives them their input.
class WebLayer final : private ScreenOverlay {
public:
    WebLayer();
    ~WebLayer();

    void Show(WebView& view);
    void Hide(WebView& view);
    /// The top view at a point of the screen, if any.
    Ref<WebView> ViewAt(Vec2 position) const;

private:
    void DrawOverlay(Gpu& gpu, IVec2 pixels) override;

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
    /// The view last touched gets the keys.
    Ref<WebView> focused;
    Vec2 pointer;
};

}  // namespace plinth::inline engine
