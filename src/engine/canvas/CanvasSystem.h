#pragma once

#include "engine/canvas/events/PointerDispatcher.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Event.h"

#include <memory>
#include <vector>

namespace plinth::inline engine {

class Canvas;
class CanvasSurvey;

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
    /// The walk over the canvases is kept for as long as nothing that it took in changes, as through a drag.
    void PrepareBatches();
    /// Where touches can land, walked again only once something that the walk took in has changed: a finger that
    /// moves asks this in every frame, and the canvases seldom change under it.
    const CanvasSurvey& TouchableSurvey();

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
    std::unique_ptr<CanvasSurvey> drawn, touchable;
    PointerDispatcher pointers;
};

}  // namespace plinth::inline engine
