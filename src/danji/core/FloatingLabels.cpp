/*
 * Finds the screen point of a floating label and moves the label there.
 */
#include "danji/core/FloatingLabels.h"

#include "engine/render/Camera.h"

namespace plinth::danji {

Vec3 ScreenPointOver(Vec3 anchor, const Camera& camera) {
    constexpr float DistancePerLift = 26;
    // At a distance of 52 the anchor is raised by 2 before projection, at 260 by 10.
    return camera.WorldToScreen(anchor + axis::Up * Distance(camera.Object().Position(), anchor) / DistancePerLift);
}

void MoveLabel(SceneObject& label, Vec2 screenPoint) {
    if (const Vec3 place(screenPoint, 0); !Approximately(place, label.Position()))
        label.SetPosition(place);
}

}  // namespace plinth::danji
