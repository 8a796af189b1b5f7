#include "danji/camera/gestures/ComplexGestures.h"

#include "danji/camera/CameraRig.h"
#include "danji/camera/gestures/Fingers.h"
#include "danji/camera/gestures/ZoomBounce.h"
#include "engine/physics/Physics.h"
#include "engine/system/Time.h"
#include "framework/util/DanjiLayer.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {

namespace {

constexpr const char* ThrottleReason = "DanjiCameraController:UpdateDanjiView";

// Pixels in one frame.
constexpr float DecidingMovement = 2, TurningMovement = 1;
constexpr float PanningSqrMovement = 5;
// Two fingers whose ways since they landed have at least this cosine move together.
constexpr float ParallelCosine = 0.6f;

constexpr float PanGain = 1.5f;
// Metres.
constexpr float ArrivalDistance = 0.01f;
constexpr float ForcedMoveSpeedup = 3;

// A release whose last frame moved more than this, squared in pixels, glides on. The curve reads the squared movement
// scaled by so much.
constexpr float FlickSqrMovement = 2000, FlickCurveScale = 0.0001f;
// Each frame a glide keeps this share of its strength, and it ends once too weak to be seen.
constexpr float GlideFade = 0.75f, GlideEnd = 0.000001f;
// The share of its remaining way to the orbit that a gliding camera covers per second.
constexpr float GlideTrailing = 10;

// A view left this close to the lowest elevation, in radians, rises by itself.
constexpr float ElevationMargin = 0.03f, LiftSeconds = 0.2f;

}  // namespace

ComplexGestures::ComplexGestures(CameraRig& rig, Fingers& fingers, ZoomBounce& bounce)
    : rig(rig), fingers(fingers), bounce(bounce) {
    fingers.changed.Add(this, &ComplexGestures::OnFingersChanged);
}

void ComplexGestures::Update(float speed) {
    if (bounce.Step()) {
        RequestFullThrottle("DanjiCameraController:UpdateDanjiView:BounceCoroutine");
        rig.Place(rig.OrbitPosition());
        return;
    }

    if (gesture == Gesture::Undecided)
        Classify();

    if (fingers.Count() == 0) {
        if (glide)
            StepGlide();
        LiftFromLowestElevation();
    } else if (gesture == Gesture::Orbit) {
        // A second finger that lands later than the first moves nothing until a finger is lifted.
        if (fingers.Count() == 1)
            Orbit();
    } else if (gesture == Gesture::TurnAndZoom) {
        TurnAndZoom();
    } else if (gesture == Gesture::Pan) {
        Pan();
    }

    if (forcedMove)
        MoveToForcedPivot(speed);
    else
        Place();
    lastDelta = fingers.Delta();
}

void ComplexGestures::ForcePivotTo(Vec3 pivot, std::function<void()> arrived) {
    forcedMove = {pivot, Time::Now(), std::move(arrived)};
}

void ComplexGestures::Stop() {
    glide.reset();
    if (const std::optional<ForcedMove> move = std::exchange(forcedMove, {}); move && move->arrived)
        move->arrived();
}

// The gesture holds from the first finger until one is lifted. A finger that lands catches a glide, so that a pan
// begun during one follows the fingers.
void ComplexGestures::OnFingersChanged() {
    glide.reset();
    if (fingers.Count() >= std::exchange(fingerCount, fingers.Count()))
        return;

    if (fingers.Count() == 0 && fingers.Lifted() && gesture == Gesture::Orbit)
        StartGlide();
    gesture = Gesture::Undecided;
}

// Each frame in which the finger moves turns by the same angle, however fast it is.
void ComplexGestures::Orbit() {
    const Vec2 direction = Normalized(fingers.Delta());
    rig.orbit.Rotate(-direction.x * rig.settings.singleTouchPolarSensitivity,
                     -direction.y * rig.settings.singleTouchElevationSensitivity);
    rig.pivot = rig.CalcPivot(rig.pivot, rig.Body().Forward());
}

// A turn of the orbit, never a slide of the pivot: the orbit goes on as it went in its last frame, a faster flick for
// longer, and the camera eases after it.
void ComplexGestures::StartGlide() {
    const float flick = SqrLength(lastDelta);
    if (flick <= FlickSqrMovement)
        return;

    const Vec2 turn = Normalized(lastDelta) *
                      Vec2(rig.settings.singleTouchPolarSensitivity, rig.settings.singleTouchElevationSensitivity);
    glide = {turn, 2 * rig.settings.dongViewDragCurve.Evaluate(flick * FlickCurveScale)};
}

void ComplexGestures::StepGlide() {
    RequestFullThrottle(ThrottleReason);
    rig.orbit.Rotate(-glide->turn.x * glide->strength, -glide->turn.y * glide->strength);
    rig.pivot = rig.CalcPivot(rig.pivot, rig.Body().Forward());
    glide->strength *= GlideFade;
    if (glide->strength < GlideEnd)
        glide.reset();
}

void ComplexGestures::Place() {
    if (!glide) {
        rig.Place(rig.OrbitPosition());
        return;
    }
    const float share = Clamp(GlideTrailing * Time::Delta(), 0.f, 1.f);
    rig.Place(Lerp(rig.Position(), rig.OrbitPosition(), share));
}

void ComplexGestures::Classify() {
    if (fingers.Count() == 1)
        gesture = Gesture::Orbit;
    if (fingers.Count() != 2)
        return;

    const Touch &first = fingers[0], &second = fingers[1];
    const float most = std::max(Length(first.deltaPosition), Length(second.deltaPosition));
    if (fingers.LeastMovement() < VectorTolerance || most <= DecidingMovement)
        return;

    const float cosine = CosSimilarity(first.position - first.rawPosition, second.position - second.rawPosition);
    gesture = cosine < ParallelCosine ? Gesture::TurnAndZoom : Gesture::Pan;

    const RaycastHit land =
        Physics::Raycast(rig.camera.ScreenRay(fingers.Middle()), Infinity, LayerMask::Of(DanjiLayer::Land));
    anchor = land ? land.point : rig.pivot;
}

// The camera and its pivot are scaled and turned about the anchor together, so the pitch stays as it is.
void ComplexGestures::TurnAndZoom() {
    const Touch &first = fingers[0], &second = fingers[1];
    const float spread =
        fingers.Gap() - Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float radius = bounce.Pinch(-spread * rig.settings.danjiViewRadiusSensitivity, DanjiCameraState::DanjiView);
    const float degrees = TurnDegrees() * rig.settings.doubleTouchPolarSensitivity;

    const Vec2 arm = Rotate(XZ(rig.pivot - anchor), degrees) * radius / rig.orbit.Radius();
    rig.orbit.SetRadius(radius).Rotate(degrees * Deg2Rad, 0);
    rig.pivot = rig.CalcPivot(anchor + FromXZ(arm), rig.Body().Forward());
}

// Of the finger that turned more about the middle; clockwise is positive.
float ComplexGestures::TurnDegrees() const {
    if (fingers.LeastMovement() <= TurningMovement)
        return 0;

    const auto turnOf = [middle = fingers.Middle()](const Touch& finger) {
        return SignedAngle(finger.position - middle, finger.position - finger.deltaPosition - middle);
    };
    const float first = turnOf(fingers[0]), second = turnOf(fingers[1]);
    return std::abs(first) >= std::abs(second) ? first : second;
}

// The pivot stops with the fingers: a fast release does not carry it on.
void ComplexGestures::Pan() {
    if (SqrLength(fingers.Delta()) > PanningSqrMovement)
        rig.pivot = rig.CalcPivot(rig.pivot + PanVector(fingers.Delta()), rig.Body().Forward());
}

// Against the finger, so that the ground follows it.
Vec3 ComplexGestures::PanVector(Vec2 delta) const {
    const float depth = rig.orbit.Radius();
    return PanGain * (rig.camera.ScreenToWorld({0, 0, depth}) - rig.camera.ScreenToWorld({delta, depth}));
}

void ComplexGestures::LiftFromLowestElevation() {
    if (rig.orbit.Elevation() >= CameraRig::MinElevation + ElevationMargin) {
        elevationStep = 0;
        return;
    }

    RequestFullThrottle("DanjiCameraController:UpdateDanjiView:LimitElevation");
    float velocity = 0;
    elevationStep = SmoothDamp(elevationStep, ElevationMargin, velocity, LiftSeconds, Time::Delta());
    rig.orbit.RotateElevationAngle(elevationStep);
}

void ComplexGestures::MoveToForcedPivot(float speed) {
    RequestFullThrottle(ThrottleReason);
    const float share = float(Time::Now() - forcedMove->startTime) * speed * ForcedMoveSpeedup;
    rig.pivot = rig.CalcPivot(Lerp(rig.pivot, forcedMove->target, share), rig.Body().Forward());
    rig.Place(rig.OrbitPosition());

    if (Distance(XZ(rig.pivot), XZ(forcedMove->target)) < ArrivalDistance)
        Stop();
}

}  // namespace plinth::danji
