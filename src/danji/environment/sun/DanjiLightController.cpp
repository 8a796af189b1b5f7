/*
 * The light eases towards a point on an orbit around `Pivot` and turns to face that pivot on each
 * update. The setters only change the orbit's angles or the colour, so a new angle becomes visible
 * through `Update`, over several frames.
 */
#include "danji/environment/sun/DanjiLightController.h"

#include "engine/assets/Fields.h"
#include "engine/system/Time.h"

namespace plinth::danji {
namespace {

constexpr SphericalCoordinates::Limits OrbitLimits{
    .minRadius = 1, .maxRadius = 20, .minElevation = 0, .maxElevation = Pi, .bounceLength = 30};
constexpr float SmoothSeconds = 0.2f;

}  // namespace

void DanjiLightController::Describe(Fields& fields) {
    fields("Pivot", Pivot);
    fields("Sunlight", Sunlight);
    fields("SunlightDayColor", SunlightDayColor);
    fields("SunlightNightColor", SunlightNightColor);
}

void DanjiLightController::OnCreate() {
    orbit = {Object().Position(), SphericalCoordinates::AxisConfiguration::ZBASE, OrbitLimits};
}

void DanjiLightController::Update() {
    const Vec3 target = Pivot + orbit.ToCartesian();
    // `velocity` carries the damping from one frame to the next.
    Object().SetPosition(SmoothDamp(Object().Position(), target, velocity, SmoothSeconds, Time::Delta()));
    Object().LookAt(Pivot);
}

}  // namespace plinth::danji
