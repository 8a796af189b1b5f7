#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <optional>

namespace plinth::danji {

class CameraRig;
class Fingers;

/// The whole complex: one finger orbits it; two pan the ground, or turn and zoom about the point between them.
class ComplexGestures : public Tracked {
public:
    ComplexGestures(CameraRig& rig, Fingers& fingers);

    /// `speed` is that of eased moves.
    void Update(float speed);
    void ForcePivotTo(Vec3 pivot, std::function<void()> arrived);
    /// Ends a glide or a forced move where it is, so that it does not go on when the view comes back.
    void Stop();

private:
    enum class TwoFingers { Undecided, TurnAndZoom, Pan };

    struct ForcedMove {
        Vec3 target;
        double startTime = 0;
        std::function<void()> arrived;
    };

    void OnFingersChanged();
    void Orbit();
    void Classify();
    void TurnAndZoom();
    float TurnDegrees() const;
    void Pan();
    Vec3 PanVector(Vec2 delta) const;
    void Glide();
    void LiftFromLowestElevation();
    void MoveToForcedPivot(float speed);

    CameraRig& rig;
    const Fingers& fingers;

    TwoFingers gesture = TwoFingers::Undecided;
    /// The point of the ground that stays between the fingers.
    Vec3 anchor;
    Vec2 lastPanDelta;
    /// What the pivot still moves in this frame after a fast pan.
    Vec3 glide;
    float elevationStep = 0;
    std::optional<ForcedMove> forcedMove;
};

}  // namespace plinth::danji
