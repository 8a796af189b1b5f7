/*
 * Keeps the camera's orbit within the range of each view and does the placing that flights and
 * gestures share. Limits works out the range, LimitOrbit writes it into the orbit, and
 * ZoomedRadius clamps to it but leaves the orbit alone. The results rest on danjiMaxHeight and
 * landHeight, so both have to be set before the rig is aimed.
 */
#include "danji/camera/CameraRig.h"

#include "engine/Engine.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {

namespace {

using enum DanjiCameraState;

constexpr float MinRadius = 50, MaxRadius = 600;
// The orbit's radius ratios start this far inside the minimum.
constexpr float BounceLimitLength = 30;
// The logarithm of anything lower than a storey would leave no room to orbit in.
constexpr float LeastBuildingHeight = 3;
// The pivot's height above the land in a level view, as a share of the radius.
constexpr float LevelPivotRise = 0.1f;
constexpr float SnapDistance = 0.025f;

}  // namespace

// The orbit starts from Position(), which reads `camera`, so that member must stay declared before
// it.
CameraRig::CameraRig(Camera& camera, const DanjiCameraSettings& settings)
    : camera(camera),
      settings(settings),
      orbit(Position(), SphericalCoordinates::AxisConfiguration::XBASE,
            {.maxElevation = MaxElevation, .bounceLength = BounceLimitLength}) {}

RadiusLimits CameraRig::Limits(DanjiCameraState state) const {
    if (state == DongView)
        return {MinRadius, settings.dongViewMaxRadius};

    const bool overview = state == None || state == IntroView || state == DanjiView;
    const float cap = overview || state == DanjiViewScreenShot ? settings.danjiViewLimitMaxRadius : MaxRadius;
    const float height = std::max(LeastBuildingHeight, danjiMaxHeight);
    // The reach grows with the logarithm of the height: 10 gives the constant once, 100 twice,
    // until the cap applies.
    const float max = std::min(cap, settings.danjiViewRadiusConstant * std::log10(height));
    // Capping the minimum makes a low complex yield an empty range instead of an inverted one.
    return {std::min(max, overview ? height * settings.danjiViewMinRadiusRate : MinRadius), max};
}

void CameraRig::LimitOrbit(DanjiCameraState state) {
    const RadiusLimits limits = Limits(state);
    orbit.SetRadiusRange(limits.min, limits.max);
    orbit.SetMinElevation(state == DanjiView ? MinElevation : 0);
}

float CameraRig::ZoomedRadius(float change, DanjiCameraState state) const {
    const RadiusLimits limits = Limits(state);
    return Clamp(orbit.Radius() + change, limits.min, limits.max);
}

Vec3 CameraRig::CalcPivot(Vec3 point, Vec3 forward) const {
    // With a unit `forward`, y is -1 straight down and 0 when level, so a radius of 200 lifts the
    // pivot by 0 to 20.
    return WithY(point, landHeight + (forward.y + 1) * LevelPivotRise * orbit.Radius());
}

void CameraRig::Place(Vec3 position) {
    Body().SetPosition(position);
    Body().LookAt(pivot);
}

Vec3 Snapped(Vec3 point, Vec3 target) {
    return EqualsApproximately(point, target, SnapDistance) ? target : point;
}

float Snapped(float value, float target) {
    return EqualsApproximately(value, target, SnapDistance) ? target : value;
}

void RequestFullThrottle(std::string_view reason) {
    Service<ThrottleHandler>().RequestFullThrottle(reason);
}

}  // namespace plinth::danji
