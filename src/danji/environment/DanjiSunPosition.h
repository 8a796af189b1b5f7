#pragma once

#include "danji/core/Seasons.h"
#include "data/records/DanjiData.h"
#include "engine/scene/Component.h"

namespace plinth::inline engine {
class Sky;
}

namespace plinth::danji {

class DanjiLightController;

/// Puts the fill light where the sun stands over the complex, on one fixed day of each season. It keeps a season and
/// a time of its own; the shadows follow the sky's clock instead.
class DanjiSunPosition : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts at 12:30 in the spring of this year.
    void Begin(LatLng center);
    /// The light moves at the next `UpdateLight`.
    void ChangeSeaseon(Seasons value);
    /// For a slider: 0 is 05:00, 1 is 20:00.
    void OnHourChange(float slide);
    /// Aims the light, and changes its colour if the last change of time crossed sunrise or sunset.
    void UpdateLight();

    Seasons CurrentSeason() const { return season; }
    float Minute() const { return minute; }

    Ref<DanjiLightController> LigntController;
    /// Is given the solar calculator; optional.
    Ref<Sky> sky;

private:
    void OnCreate() override;
    void SetMinute(float value);
    void UpdateSunriseAndSunset();

    LatLng location;
    int year = 0;
    Seasons season = Seasons::봄;
    // After local midnight.
    float previousMinute = 0, minute = 0;
    float sunriseMinute = 0, sunsetMinute = 0;
};

}  // namespace plinth::danji
