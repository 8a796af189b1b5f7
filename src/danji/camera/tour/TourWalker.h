#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace plinth::inline engine {
class Camera;
}

namespace plinth::danji {

/// The strides of an eye inside a unit, which stop short of walls and stay above its floors. It only says where the
/// camera is to go, and keeps its near plane close for as long as it lives.
class TourWalker : public Tracked {
public:
    /// `scale` is that of the unit's interior.
    TourWalker(Camera& camera, float scale);
    ~TourWalker();

    /// The line of sight, turned clockwise by `degrees`.
    Vec3 Heading(float degrees) const;
    /// There is room for a stride that way.
    bool IsOpen(Vec3 direction) const;

    /// Begins a stride, unless one runs. A direction that is not level makes it shorter.
    void Move(Vec3 direction);
    bool IsMoving() const { return destination.has_value(); }
    /// Advances the stride by one frame.
    Vec3 NextPosition();

private:
    Vec3 Eye() const;
    Vec3 StopAtWall(Vec3 target) const;
    Vec3 StepBackOntoFloor(Vec3 target) const;

    Ref<Camera> camera;
    float stride;
    float originNearClip;
    std::optional<Vec3> destination;
};

}  // namespace plinth::danji
