#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <optional>

namespace plinth::danji {

class CameraRig;
class Fingers;
class ZoomBounce;

/// The whole complex: one finger orbits it, and a fast release lets it turn on for a moment; two pan the ground, or
/// turn and zoom about the point between them.
class ComplexGestures : public Tracked {
public:
    ComplexGestures(CameraRig& rig, Fingers& fingers, ZoomBounce& bounce);

    /// `speed` is that of eased moves.
    void Update(float speed);
    void ForcePivotTo(Vec3 pivot, std::function<void()> arrived);
    /// Ends a forced move or a glide where it is, so that it does not go on when the view comes back.
    void Stop();

private:
    enum class Gesture { Undecided, Orbit, TurnAndZoom, Pan };

    /// The turn of the orbit's last frame, carried on with a strength that fades.
    struct Glide {
        Vec2 turn;
        float strength = 0;
    };

    struct ForcedMove {
        Vec3 target;
        double startTime = 0;
        std::function<void()> arrived;
    };

    void OnFingersChanged();
    void Orbit();
    void StartGlide();
    void StepGlide();
    void Classify();
    void TurnAndZoom();
    float TurnDegrees() const;
    void Pan();
    Vec3 PanVector(Vec2 delta) const;
    void LiftFromLowestElevation();
    void MoveToForcedPivot(float speed);
    /// Towards the orbit's place; during a glide the camera trails it.
    void Place();

    CameraRig& rig;
    const Fingers& fingers;
    ZoomBounce& bounce;

    Gesture gesture = Gesture::Undecided;
    /// The point of the ground that stays between the fingers.
    Vec3 anchor;
    int fingerCount = 0;
    /// The first finger's movement in the last update.
    Vec2 lastDelta;
    std::optional<Glide> glide;
    float elevationStep = 0;
    std::optional<ForcedMove> forcedMove;
};

}  // namespace plinth::danji
