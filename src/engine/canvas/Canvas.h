#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Drawable.h"

namespace plinth::inline engine {

class CanvasBatch;

/// `Overlay` covers the screen, and world coordinates on it are pixels. `World` stands in the scene, is read from its
/// -z side, is hidden by what is in front, and is drawn by the cameras that see the canvas object's layer.
enum class CanvasSpace { Overlay, World };
constexpr auto EnumNames(CanvasSpace) {
    return std::array{"overlay", "world"};
}

/// Draws the graphics below it, parents first and siblings in order. Disabling it hides them and stops their touches.
/// A canvas within another shares the outermost one's space, camera and scale.
class Canvas final : public RectComponent, private Drawable {
public:
    Canvas();
    ~Canvas() override;

    /// The outermost canvas around this one, or this one.
    Canvas& Root();
    bool IsOverlay() { return Root().space == CanvasSpace::Overlay; }
    /// Pixels to a unit, on an overlay.
    float ScaleFactor() { return Root().Object().LocalScale().x; }
    /// Sizes the outermost overlay canvas to the screen now; this also happens every frame.
    void FitToScreen();

    /// The camera through which a world canvas is touched; may be empty.
    Ref<Camera> EventCamera();
    /// Where a screen point meets the plane of `object`, in that object's coordinates.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const SceneObject& object);

    /// What was last prepared for drawing; empty for a canvas that is drawn as part of the one around it.
    CanvasBatch& Batch() { return *batch; }

    void Describe(Fields& fields) override;

    CanvasSpace space = CanvasSpace::Overlay;
    /// Higher orders are drawn later. A nested canvas without one is drawn at its place in the hierarchy; with one, it
    /// also escapes the masks around it.
    std::optional<int> order;
    /// Whether ray casts hit its graphics. By default as the canvas around it; the outermost, if it is an overlay.
    std::optional<bool> touchable;
    /// Counts the times that a rectangle, canvas, group or mask within it has started or stopped running, or objects
    /// within it have changed places, while this is the outermost canvas; a survey of other canvases is still good
    /// after such a change.
    std::uint64_t liveChanges = 0;
    /// By default the main camera.
    Ref<Camera> camera;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep) override;

    std::optional<Placement> Place() override;
    void Draw(Gpu& gpu, const DrawView& view) override;

    std::unique_ptr<CanvasBatch> batch;
};

/// The point of `rect`'s own coordinates that lies under a screen point, on any kind of canvas.
std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const RectTransform& rect);

}  // namespace plinth::inline engine
