/*
 * Turns a camera about the upright within a range measured from a window. Init must come first,
 * with the camera already at the eye: it keeps the starting rotation as the middle of the range
 * and works out the limit that OnDrag then applies on both sides.
 */
#include "modelhouse/viewers/WindowViewCameraController.h"

#include "engine/assets/Fields.h"
#include "engine/math/Scalar.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Time.h"

namespace plinth::modelhouse {

void WindowViewCameraController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("WindowViewSensitivity", WindowViewSensitivity);
}

// The left edge is a marker that the model may give beside the window, or else the left end of the window's mesh.
void WindowViewCameraController::Init(Vec3 initRot, SceneObject& windowObject) {
    InitRot = initRot;
    const Vec3 centre = windowObject.Position();
    Vec3 left;
    Ref<SceneObject> marker;
    if (const Ref<SceneObject> parent = windowObject.Parent())
        marker = parent->FindChild("AdjustAngle/Left");
    if (marker) {
        left = marker->Position();
    } else {
        const auto* renderer = windowObject.TryGet<MeshRenderer>();
        const float extent = renderer ? renderer->WorldBounds().Extents().x : 0;
        // TransformPoint applies the scale again, so the world extent is divided by it first.
        // Without a mesh, or at scale zero, the edge falls on the centre and the limit is zero.
        const float scale = windowObject.WorldScale().x;
        left = windowObject.TransformPoint({scale != 0 ? -extent / scale : 0, 0, 0});
    }
    const Vec3 eye = Object().Position();
    LimitAngle = Angle(centre - eye, left - eye);
}

void WindowViewCameraController::OnDrag(Vec2 delta) {
    const Vec3 angles = Object().EulerAngles();
    // At sensitivity 2, a drag of 10 pixels in a frame of 0.02 seconds turns the view by -0.4
    // degrees.
    const float turn = -delta.x * WindowViewSensitivity * Time::Delta();
    const float min = WrapDegrees(InitRot.y - LimitAngle), max = WrapDegrees(InitRot.y + LimitAngle);
    Object().SetEulerAngles({angles.x, AdjustAngle(angles.y, turn, min, max), angles.z});
}

}  // namespace plinth::modelhouse
