/*
 * Advances the clock in Update, and in LateUpdate derives the daylight from it and hands that to
 * the render system and the light. The environment is the render system's own, so OnDisable puts
 * the defaults back.
 */
#include "engine/sky/Sky.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {

Vec3 Sky::SunDirectionAt(double minuteOfDay) const {
    return locateSun(clock.UtcAt(minuteOfDay), clock.latitude, clock.longitude);
}

void Sky::Describe(Fields& fields) {
    fields("clock", clock);
    fields.CopyOnly(locateSun);
    fields("sun", sun);
    fields("lightTint", lightTint);
    fields("lightScale", lightScale);
    fields("viewer", viewer);
    fields("hazeStart", hazeStart);
    fields("hazeHalfDistance", hazeHalfDistance);
}

void Sky::Update() {
    clock.Advance(Time::Delta());
}

void Sky::LateUpdate() {
    if (viewer)
        Object().SetPosition(viewer->Position());

    const Vec3 toSun = SunDirection();
    const Daylight daylight = Daylight::For(toSun);
    Environment& environment = Service<RenderSystem>().environment;
    // This overwrites the whole environment, haze included, so the haze distances have to be set
    // after it.
    environment = daylight.environment;
    environment.hazeStart = hazeStart;
    environment.hazeHalfDistance = hazeHalfDistance;

    // Without a light the exchange does not run, so the first light given is set up at once, even
    // if the clock stands.
    if (sun && std::exchange(shownSun, toSun) != toSun) {
        sun->Object().SetForward(-daylight.toLight);
        sun->color = (daylight.lightColor * lightTint).WithAlpha(daylight.lightColor.a);
        sun->intensity = daylight.lightIntensity * lightScale;
    }
}

void Sky::OnDisable() {
    Service<RenderSystem>().environment = {};
    // Makes the next LateUpdate set the light again, though the sun may not have moved.
    shownSun.reset();
}

void RegisterSkyComponents() {
    RegisterContentComponents<Sky>();
}

}  // namespace plinth::inline engine
