/*
 * Aims a light by the sun's calculated place for a season and a minute of the day. Changes of time
 * go through `SetMinute`, which remembers the minute before and updates the light at once. Sunrise
 * and sunset come from a separate calculation, made at the start and when the season changes, and
 * `UpdateLight` compares both minutes with them. Independently of this, the sky is given a solar
 * function that remembers its last answer.
 */
#include "danji/environment/DanjiSunPosition.h"

#include "danji/environment/sun/DanjiLightController.h"
#include "danji/environment/sun/SPACalculator.h"
#include "engine/assets/Fields.h"
#include "engine/sky/Sky.h"
#include "engine/system/Time.h"

namespace plinth::danji {
namespace {

using namespace std::chrono;
using SPACalculator::CalculationMode;
using SPACalculator::SPAData;

/// The equinoxes and solstices, by season.
constexpr std::array<month_day, SeasonCount> PresetDays{March / 20, June / 21, September / 22, December / 21};
constexpr double KoreanTimezone = 9;
constexpr float StartMinute = 12.5f * 60;
constexpr float FirstSliderMinute = 5 * 60, SliderMinutes = 15 * 60;

/// None for a place that is not on earth.
std::optional<SPAData> SunAt(LatLng location, int thisYear, Seasons season, float minute, CalculationMode function) {
    SPAData spa{.Timezone = KoreanTimezone, .Longitude = location.lng, .Latitude = location.lat, .Function = function};
    // The fraction of a minute is cut off: 750.9 counts as 750, which is 12:30.
    spa.SetDate(sys_days(year(thisYear) / PresetDays.at(std::size_t(season))) + minutes(int(minute)));
    return SPACalculate(spa) == 0 ? std::optional(spa) : std::nullopt;
}

}  // namespace

void DanjiSunPosition::Describe(Fields& fields) {
    fields("LigntController", LigntController);
    fields("sky", sky);
}

void DanjiSunPosition::OnCreate() {
    if (!sky)
        return;

    // Every building asks in every frame whether it is night, and the calculation is long.
    using Question = std::tuple<sys_seconds, double, double>;
    // Remembers one question with its answer. The first call always calculates, as an empty
    // optional differs from any question; after that, the calculation runs again only when the
    // time or the place differs from the last call.
    sky->locateSun = [asked = std::optional<Question>(), answer = Vec3()](auto... question) mutable {
        if (std::exchange(asked, Question(question...)) != Question(question...))
            answer = SPACalculator::SunDirection(question...);
        return answer;
    };
}

void DanjiSunPosition::Begin(LatLng center) {
    location = center;
    year = int(year_month_day(floor<days>(Time::Local())).year());
    season = Seasons::봄;
    SetMinute(StartMinute);
    UpdateSunriseAndSunset();
}

void DanjiSunPosition::ChangeSeaseon(Seasons value) {
    season = value;
    UpdateSunriseAndSunset();
}

// The middle of the slider, 0.5, gives 300 + 450 = 750 minutes, or 12:30.
void DanjiSunPosition::OnHourChange(float slide) {
    SetMinute(FirstSliderMinute + SliderMinutes * slide);
}

void DanjiSunPosition::UpdateLight() {
    // If the calculation fails, the light keeps its direction, but the crossings below are still
    // tested.
    if (const auto sun = SunAt(location, year, season, minute, CalculationMode::SPA_ZA)) {
        LigntController->SetPolar(float(sun->Azimuth) * Deg2Rad);
        LigntController->SetEleation(float(sun->E) * Deg2Rad);
    }

    // A time exactly on a mark counts as before it. With a mark at 1080, going from 1075 to 1080
    // crosses nothing, from 1080 to 1085 passes it, and from 1085 to 1080 passes it back.
    const auto passed = [&](float mark) { return previousMinute <= mark && mark < minute; };
    const auto passedBack = [&](float mark) { return minute <= mark && mark < previousMinute; };
    // One jump can cross both marks, so the one nearer to where it ends is tested first. With
    // sunrise at 390 and sunset at 1110, going from 300 to 1200 ends after sunset, and going back
    // ends before sunrise; both turn the sunlight off.
    if (passed(sunsetMinute) || passedBack(sunriseMinute))
        LigntController->SetSunlightTo(false);
    else if (passed(sunriseMinute) || passedBack(sunsetMinute))
        LigntController->SetSunlightTo(true);
}

// A minute of 0 means that no time has been set yet. The first value then counts as its own
// predecessor, so no crossing is seen.
void DanjiSunPosition::SetMinute(float value) {
    previousMinute = minute == 0 ? value : minute;
    minute = value;
    UpdateLight();
}

// The results are in hours, so 6.5 becomes 390 minutes. After a failure the earlier marks stay.
void DanjiSunPosition::UpdateSunriseAndSunset() {
    if (const auto sun = SunAt(location, year, season, minute, CalculationMode::SPA_ZA_RTS)) {
        sunriseMinute = float(sun->Sunrise) * 60;
        sunsetMinute = float(sun->Sunset) * 60;
    }
}

}  // namespace plinth::danji
