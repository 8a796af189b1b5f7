#pragma once

#include "engine/math/Vector.h"

namespace plinth::inline engine {
class Camera;
class SceneObject;
}  // namespace plinth::inline engine

namespace plinth::danji {

/// The screen point, with its depth, of a label over `anchor`. It floats higher the farther away the camera is, which
/// keeps the gap on the screen even.
Vec3 ScreenPointOver(Vec3 anchor, const Camera& camera);

/// Does nothing if it is there already, since any move has its canvas drawn anew.
void MoveLabel(SceneObject& label, Vec2 screenPoint);

}  // namespace plinth::danji
