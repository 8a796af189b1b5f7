/*
 * Remembers the rectangle of the canvas scaler when enabled, and each frame takes on the inverse
 * of its scale and the position of its corner.
 */
#include "ui/widgets/CanvasScalerFollower.h"

#include "engine/canvas/CanvasScaler.h"

namespace plinth::inline ui {

void CanvasScalerFollower::OnEnable() {
    if (const auto scaler = Object().GetComponentInParent<CanvasScaler>())
        scaled = scaler->Transform();
}

void CanvasScalerFollower::Update() {
    if (!scaled)
        return;

    // Setting either moves everything below, so only on a change.
    if (const Vec3 scale = 1.f / scaled->Object().LocalScale(); IsFinite(scale) && scale != Object().LocalScale())
        Object().SetLocalScale(scale);
    // Measured from its centre, a canvas of 800 by 600 has its bottom left at (-400, -300).
    if (const Vec2 corner = scaled->Size() * -0.5f; corner != Transform().AnchoredPosition())
        Transform().SetAnchoredPosition(corner);
}

}  // namespace plinth::inline ui
