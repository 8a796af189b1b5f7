/*
 * Fits a canvas to the screen or leaves it in the world, maps screen points into it and offers its
 * batch for drawing. The outermost canvas decides for those nested in it: only a root overlay
 * takes the screen's size, and the root's camera serves them all.
 */
#include "engine/canvas/Canvas.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/draw/CanvasBatch.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/Screen.h"

namespace plinth::inline engine {
namespace {

// Labels lie flat on walls, and must win over them.
constexpr RenderState WorldState{.blend = Blend::Premultiplied, .cull = Cull::Off, .depthWrite = false, .depthBias = 2};

}  // namespace

Canvas::Canvas() : batch(std::make_unique<CanvasBatch>()) {}

// Defined here because destroying the batch needs the complete `CanvasBatch`.
Canvas::~Canvas() = default;

Canvas& Canvas::Root() {
    const Ref<SceneObject> parent = Object().Parent();
    // The search starts at the parent, so that a canvas does not find itself and recurse without
    // end.
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::FitToScreen() {
    RectTransform& rect = Transform();
    if (space == CanvasSpace::Overlay && &Root() == this) {
        const auto* scaler = EnabledComponent<CanvasScaler>(Object());
        const float factor = scaler ? scaler->FactorFor(Screen::Size()) : 1;
        Object().SetLocalScale(Vec3(factor));
        // Scale and size cancel out to cover the screen: at 1920 by 1080 with factor 2, the size
        // is 960 by 540 at scale 2.
        rect.Impose(Screen::Size() / factor);
    } else if (rect.imposedSize) {
        Object().SetLocalScale(Vec3(1));
        rect.Impose(std::nullopt);
    }
}

Ref<Camera> Canvas::EventCamera() {
    const Canvas& root = Root();
    return root.camera ? root.camera : Camera::Main();
}

std::optional<Vec2> Canvas::ScreenToLocal(Vec2 screenPoint, const SceneObject& object) {
    // For an overlay, screen points serve directly as world points at depth 0, so no camera is
    // needed.
    if (IsOverlay())
        return object.InverseTransformPoint(Vec3(screenPoint, 0));

    const Ref<Camera> viewer = EventCamera();
    if (!viewer)
        return std::nullopt;
    const Ray ray = viewer->ScreenRay(screenPoint);
    // The plane is that of `object`, not of the canvas, so an object tilted within it is still hit
    // where it lies. A ray that misses gives no point.
    const std::optional<float> distance = Plane::Through(object.Position(), object.Forward()).Raycast(ray);
    return distance ? std::optional<Vec2>(object.InverseTransformPoint(ray.At(*distance))) : std::nullopt;
}

std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScreenToLocal(screenPoint, rect.Object()) : std::nullopt;
}

// Sized at once, so that the components below it find their real sizes when they are created.
void Canvas::OnCreate() {
    Transform().roles.canvas = this;
    FitToScreen();
}

void Canvas::OnEnable() {
    Service<CanvasSystem>().Add(*this);
    Service<RenderSystem>().Add(static_cast<Drawable&>(*this));
    FitToScreen();
}

void Canvas::OnDisable() {
    Service<CanvasSystem>().Remove(*this);
    Service<RenderSystem>().Remove(static_cast<Drawable&>(*this));
}

void Canvas::OnParentChanged(Keep) {
    // Before `OnCreate` has set the role there is nothing to do, since that call fits the canvas
    // itself.
    if (Transform().roles.canvas)
        FitToScreen();
}

std::optional<Drawable::Placement> Canvas::Place() {
    // Must come before the batch is asked whether it is empty and for its bounds.
    Service<CanvasSystem>().PrepareBatches();
    if (batch->Empty() || IsOverlay())
        return std::nullopt;
    return Placement{.layer = Object().Layer().value, .bounds = batch->WorldBounds(), .order = order.value_or(0)};
}

void Canvas::Draw(Gpu& gpu, const DrawView& view) {
    batch->Draw(gpu, view.viewProjection, WorldState);
}

void Canvas::Describe(Fields& fields) {
    fields("space", space);
    fields("order", order);
    fields("touchable", touchable);
    fields("camera", camera);
}

}  // namespace plinth::inline engine
