#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace plinth::danji {

class CameraRig;
class Fingers;
class MultiTouch;
class ZoomBounce;

/// One building: the camera stays in front of its facade. A drag walks around it or up and down; a pinch or the wheel
/// changes the distance.
class BuildingGestures : public Tracked {
public:
    BuildingGestures(CameraRig& rig, Fingers& fingers, const MultiTouch& multiTouch, ZoomBounce& bounce);

    /// Moves the rig's pivot out to the facade that faces its orbit, and aims the rig at it.
    void Begin(const Bounds& bounds);
    void Update();

    /// Slides to the facade in front of `position`, which is seen along `direction`. Ignored during another slide.
    void MoveTo(Vec3 position, Vec3 direction);
    bool IsSliding() const { return slide.has_value(); }

private:
    struct Slide {
        Vec3 from, to;
        float progress = 0;
    };

    void OnFingersChanged();
    void ChooseAxis();
    void WalkAround();
    void Climb();
    void Zoom();
    void StepSlide();
    void SwingTo(Vec3 normal);
    /// From the pivot to the camera.
    Vec3 Normal() const { return Slerp(sourceNormal, destNormal, swing); }
    Vec3 Position() const;

    CameraRig& rig;
    const Fingers& fingers;
    const MultiTouch& multiTouch;
    ZoomBounce& bounce;

    Bounds building;
    DongViewInputState dragAxis = DongViewInputState::None;
    /// At a corner the camera swings from the one facade's normal to the other's.
    Vec3 sourceNormal, destNormal;
    float swing = 1;
    std::optional<Slide> slide;
};

}  // namespace plinth::danji
