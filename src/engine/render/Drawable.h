#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/RenderState.h"

#include <optional>

namespace plinth::inline engine {

class Camera;
class Gpu;

/// The camera that a drawable is asked to draw for.
struct DrawView {
    const Camera& camera;
    /// From world to clip space. Use this one: its depth range is fitted to what is visible.
    Mat4 viewProjection;
    IVec2 pixels;
};

/// Something in the world that draws itself, sorted among the meshes of the cameras that see its layer.
class Drawable {
public:
    /// Where it stands in the order of drawing.
    struct Placement {
        int layer = 0;
        /// In the world; for culling, and for sorting far to near.
        Bounds bounds;
        int queue = render_queue::Transparent;
        /// Within a queue, this counts before distance.
        int order = 0;
    };

    /// Asked once a frame; none when there is nothing to draw.
    virtual std::optional<Placement> Place() = 0;
    /// The target is set and holds the scene's depth. Program and state are the drawable's to set.
    virtual void Draw(Gpu& gpu, const DrawView& view) = 0;

protected:
    ~Drawable() = default;
};

/// Draws over the screen after all cameras. The target is set, has no depth, and blends in sRGB.
class ScreenOverlay {
public:
    virtual void DrawOverlay(Gpu& gpu, IVec2 pixels) = 0;

protected:
    ~ScreenOverlay() = default;
};

}  // namespace plinth::inline engine
