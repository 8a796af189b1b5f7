/*
 * Finds the main camera, converts between world and viewport coordinates, and describes a camera's
 * fields for assets. Cameras are listed in the render scene only from OnEnable to OnDisable, and
 * Main chooses from that list.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/system/Screen.h"

namespace plinth::inline engine {

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Service<RenderScene>().cameras.All()) {
        // The lowest depth wins and the first listed wins a tie; the result is null if no camera
        // qualifies.
        if (!camera->overlay && !camera->target && (!first || camera->depth < first->depth))
            first = camera;
    }
    return first;
}

void Camera::CopyFrom(const Camera& other) {
    CameraSettings::operator=(other);
    Object().SetPosition(other.Object().Position());
    Object().SetRotation(other.Object().Rotation());
}

IVec2 Camera::PixelSize() const {
    // At least 1 pixel each way, so a ratio of the sides never divides by zero.
    return target ? target->Size() : glm::max(Screen::Metrics().size, 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const View view = CurrentView();
    const Vec3 local = Inverse(view.rotation) * (point - view.position);
    if (local.z == 0 && !lens.orthographic)
        return Vec3(0);

    // Dividing by the extents gives -1 to 1 across the view, which is then mapped to 0 to 1. With
    // an extent of 4, x = 2 becomes 0.75.
    return {Vec2(local) / lens.Extents(local.z, view.Aspect()) / 2.f + 0.5f, local.z};
}

Ray Camera::ViewportRay(Vec2 point) const {
    // From the origin, where the difference of two near points loses no precision.
    View view = CurrentView();
    // Must be computed before the position is cleared below, since the ray starts at the real near
    // plane.
    const Vec3 origin = view.PointAt(point, lens.nearClip);
    view.position = {};
    return {origin, Normalized(view.PointAt(point, 1) - view.PointAt(point, 0))};
}

void Camera::Describe(Fields& fields) {
    fields("orthographic", lens.orthographic);
    fields("fieldOfView", lens.fieldOfView);
    fields("orthographicSize", lens.orthographicSize);
    fields("nearClip", lens.nearClip);
    fields("farClip", lens.farClip);
    fields("clear", clear);
    fields("background", background);
    fields("cullingMask", cullingMask);
    fields("volumeMask", volumeMask);
    fields("depth", depth);
    fields("rendererIndex", rendererIndex);
    fields("shadows", shadows);
    fields("postProcessing", postProcessing);
    fields("overlay", overlay);
    fields("stack", stack);
    fields.CopyOnly(target);
    // Reading a size creates a new target of that size. The range is checked before the conversion
    // to whole pixels.
    fields.ReadOnly("targetSize", [this](const FieldValue& from) {
        const Vec2 size = from.As<Vec2>();
        if (!Rect{Vec2(1), Vec2(Image::MaxSide)}.Contains(size))
            from.Fail("no texture can have this size");
        target = std::make_shared<RenderTexture>(IVec2(size));
    });
}

void Camera::OnEnable() {
    Service<RenderScene>().cameras.Add(*this);
}

void Camera::OnDisable() {
    Service<RenderScene>().cameras.Remove(*this);
}

}  // namespace plinth::inline engine
