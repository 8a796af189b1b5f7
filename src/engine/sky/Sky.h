#pragma once

#include "engine/render/Light.h"
#include "engine/sky/Daylight.h"
#include "engine/sky/SkyClock.h"

namespace plinth::inline engine {

/// Runs a clock, and keeps the sky, the ambient light, the haze and a directional light in step with it.
class Sky : public Component {
public:
    /// Gives the direction towards the sun, of length 1, for a moment and a latitude and longitude in degrees.
    using SunLocator = std::function<Vec3(std::chrono::sys_seconds utc, double latitude, double longitude)>;

    /// Towards the sun at a local time of the clock's day. Its y is positive while the sun is up.
    Vec3 SunDirectionAt(double minuteOfDay) const;
    Vec3 SunDirection() const { return SunDirectionAt(clock.minuteOfDay); }
    bool IsNight() const { return SunDirection().y < 0; }

    void Describe(Fields& fields) override;

    SkyClock clock;
    SunLocator locateSun = ApproximateSunDirection;
    /// Turned and coloured whenever the sun moves; optional.
    Ref<Light> sun;
    /// What the light's colour and intensity are multiplied by, for a site that is lit warmer or softer than the open
    /// sky. Night scales with it.
    Color lightTint = colors::White;
    float lightScale = 1;
    /// If set, this object stays at that one's position, so that directions scaled by it are points on the sky.
    Ref<SceneObject> viewer;
    /// See `Environment`.
    float hazeStart = Environment().hazeStart;
    float hazeHalfDistance = Environment().hazeHalfDistance;

private:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    std::optional<Vec3> shownSun;
};

void RegisterSkyComponents();

}  // namespace plinth::inline engine
