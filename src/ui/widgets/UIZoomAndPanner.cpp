/*
 * Applies each frame's touches to the target through a PinchZoom built afresh from its scale and
 * place, so the target itself keeps the state between frames. One touch pans and zooms by the
 * wheel; two zoom by their growth and pan by the mean of their movements. With any other number of
 * touches the picture stays put.
 */
#include "ui/widgets/UIZoomAndPanner.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "ui/widgets/PinchZoom.h"

namespace plinth::inline ui {

void UIZoomAndPanner::Reset() {
    target->Object().SetLocalScale(Vec3(1));
    target->SetAnchoredPosition({});
}

void UIZoomAndPanner::Describe(Fields& fields) {
    fields("target", target);
    fields("minScale", minScale);
    fields("maxScale", maxScale);
    fields("speed", speed);
}

void UIZoomAndPanner::Update() {
    // Looked at before this frame's touches, so panning starts the frame after the picture first
    // grows. Shrinking back does not clear it.
    if (target->Object().LocalScale().x > minScale)
        isZoomed = true;
    const Input& input = Service<Input>();
    const std::span<const Touch> touches = input.Touches();
    if (touches.size() == 1) {
        ZoomAndPan(input.Wheel(), touches[0].deltaPosition);
    } else if (touches.size() == 2) {
        const Touch &a = touches[0], &b = touches[1];
        // The step grows with the scale, so a pinch enlarges in proportion: at speed 1.5 a growth
        // of 0.1 adds 0.15 at scale 1 and 0.6 at scale 4.
        ZoomAndPan(speed * PinchZoom::Growth(a, b) * target->Object().LocalScale().x,
                   (a.deltaPosition + b.deltaPosition) / 2.f);
    }
}

void UIZoomAndPanner::ZoomAndPan(float zoom, Vec2 pan) {
    PinchZoom picture{target->Object().LocalScale().x, target->AnchoredPosition()};
    picture.Zoom(zoom, minScale, maxScale, Service<Input>().MousePosition(), Screen::Size());
    target->Object().SetLocalScale(Vec3(picture.scale));
    // Panning follows zooming because its limits come from the new scale.
    if (isZoomed)
        picture.Pan(pan, Screen::Size());
    target->SetAnchoredPosition(picture.position);
}

}  // namespace plinth::inline ui
