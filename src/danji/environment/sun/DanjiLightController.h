#pragma once

#include "engine/render/Light.h"
#include "framework/util/SphericalCoordinates.h"

namespace plinth::danji {

/// Carries a light smoothly round a pivot, at the distance from the origin at which it starts.
class DanjiLightController : public Component {
public:
    void Describe(Fields& fields) override;

    /// In radians, from north towards east.
    void SetPolar(float radians) { orbit.SetPolarAngle(radians); }
    /// In radians. The light does not sink below the pivot.
    void SetEleation(float radians) { orbit.SetElevationAngle(radians); }
    void SetSunlightTo(bool day) { Sunlight->color = day ? SunlightDayColor : SunlightNightColor; }

    Vec3 Pivot;
    Ref<Light> Sunlight;
    Color SunlightDayColor, SunlightNightColor;

private:
    void OnCreate() override;
    void Update() override;

    SphericalCoordinates orbit;
    Vec3 velocity;
};

}  // namespace plinth::danji
