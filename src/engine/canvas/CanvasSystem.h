#pragma once

#include "engine/canvas/events/PointerDispatcher.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Event.h"

#include <vector>

namespace plinth::inline engine {

class Canvas;

/// The service that takes all canvases through a frame: pointer events, layout, drawing.
class CanvasSystem final : public Tracked, private ScreenOverlay {
public:
    CanvasSystem();
    ~CanvasSystem();

    /// For `Canvas`, while it is enabled.
    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases; }

    /// Fits the canvases to the screen and runs any pending layout now, rather than before the next drawing.
    void UpdateLayout();
    /// Brings every canvas's batch up to date, once after each `UpdateLayout`. Frames that are not drawn skip this.
    void PrepareBatches();

    /// An overlay canvas has been drawn, and those above it have not. A listener leaves viewport and scissor whole.
    Event<Gpu&, IVec2, Canvas&> overlayDrawn;

private:
    void FitToScreen();
    void FillBatches();
    void DrawOverlay(Gpu& gpu, IVec2 pixels) override;

    std::vector<Canvas*> canvases;
    /// In drawing order.
    std::vector<Canvas*> overlays;
    bool prepared = false;
    PointerDispatcher pointers;
};

}  // namespace plinth::inline engine
