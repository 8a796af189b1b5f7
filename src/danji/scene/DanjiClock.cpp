/*
 * Passes the scene's place, date and time to the sky's clock and reads them back from there, so
 * this class keeps no time of its own. What it does keep is the sun path, which is worked out
 * again whenever the day is set through `SetDays`. `Do` then lays the path's pivot over the sky
 * and hands the stored path to the screens. Seasons reach the ground and the fill light
 * separately, and the methods differ in which of these they touch.
 */
#include "danji/scene/DanjiClock.h"

#include "danji/environment/DanjiGround.h"
#include "danji/environment/DanjiSunPosition.h"
#include "data/records/DanjiData.h"
#include "engine/render/LineRenderer.h"
#include "engine/sky/Sky.h"
#include "engine/system/Time.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

namespace {

constexpr double KoreanUtcOffset = 9;
constexpr int DefaultHour = 12, DefaultMinute = 30;

}  // namespace

DanjiClock::DanjiClock(const DanjiServices& services, SceneObject& sunTracePivot)
    : services(services), sunTracePivot(sunTracePivot) {}

void DanjiClock::SetSite(const LatLng& center) {
    // Moving the site does not refresh the sun path. Set the day afterwards, so that `SetDays`
    // works the path out for the new place.
    SkyClock& clock = services.sky->clock;
    clock.latitude = center.lat;
    clock.longitude = center.lng;
    clock.utcOffset = KoreanUtcOffset;
}

void DanjiClock::Do() {
    const SceneObject& sky = services.sky->Object();
    sunTracePivot->SetPosition(sky.Position());
    sunTracePivot->SetRotation(sky.Rotation());
    sunTracePivot->SetLocalScale(sky.LocalScale());
    UiHelper::State().ChangeSunPositions(*sunTracePivot, sunPath.SunPositions, sunPath.SunRiseHour, sunPath.SunSetHour);
}

int DanjiClock::Hours() const {
    return services.sky->clock.Hour();
}

int DanjiClock::Minutes() const {
    return services.sky->clock.Minute();
}

int DanjiClock::Days() const {
    return services.sky->clock.day;
}

void DanjiClock::SetHours(int value) {
    services.sky->clock.SetHour(value);
}

void DanjiClock::SetMinutes(int value) {
    services.sky->clock.SetMinute(value);
}

void DanjiClock::SetDays(int value) {
    services.sky->clock.day = value;
    CalculateSunPositions();
}

void DanjiClock::SetDefaultTime() {
    services.sky->clock.SetTime(DefaultHour, DefaultMinute);
}

void DanjiClock::SetDefaultDay() {
    using namespace std::chrono;
    const sys_days today = floor<days>(Time::Local());
    const year thisYear = year_month_day(today).year();

    // Year and time go in before `SetDays`, which samples the sky as it then stands. The day
    // passed to `SeasonOfDay` counts January 1 as 0, so a date early in January gives winter, and
    // the clock moves to winter's preset day, 15.
    services.sky->clock.year = int(thisYear);
    SetDefaultTime();
    SetDays(DefaultDays(SeasonOfDay(int((today - sys_days(thisYear / January / 1)).count()))));
}

void DanjiClock::SetTimeProgress(bool progress) {
    services.sky->clock.progress = progress ? TimeProgress::Running : TimeProgress::Stopped;
}

bool DanjiClock::IsNight() const {
    return services.sky->IsNight();
}

void DanjiClock::SetSeason(Seasons season) {
    services.ground->ChangeSeaseon(season);
    services.sunPosition->ChangeSeaseon(season);
    services.sunPosition->UpdateLight();
}

void DanjiClock::GoToSeason(Seasons season) {
    services.ground->ChangeSeaseon(season);
    SetDays(DefaultDays(season));
}

void DanjiClock::ChangeSeasonWithDir(int direction) {
    const int season = int(services.sunPosition->CurrentSeason()) + direction;
    // Wraps at both ends: with four seasons, 3 + 1 becomes 0 and 0 - 1 becomes 3.
    services.sunPosition->ChangeSeaseon(Seasons(season < 0 ? SeasonCount - 1 : season >= SeasonCount ? 0 : season));
    services.sunPosition->UpdateLight();
}

void DanjiClock::SetSunTracePivot(bool active) {
    sunTracePivot->SetActive(active);
}

void DanjiClock::CalculateSunPositions() {
    auto& [positions, sunrise, sunset] = sunPath;
    positions.clear();
    for (int hour = 0; hour < 24; ++hour) {
        // Before the first sample the sun counts as down, so a sun already up at midnight gives
        // sunrise at hour 0. An hour at exactly zero height is neither a rise nor a set; the next
        // hour decides.
        const float previousHeight = positions.empty() ? -1 : positions.back().y;
        const float height = positions.emplace_back(services.sky->SunDirectionAt(hour * 60)).y;
        if (previousHeight <= 0 && height > 0)
            sunrise = hour;
        if (previousHeight >= 0 && height < 0)
            sunset = hour;
    }

    const auto trace = sunTracePivot->GetComponentInChildren<LineRenderer>(Inactive::Include);
    // The line runs from sunrise through the first hour below the horizon, so that it reaches the
    // ground: hours 6 and 19 give 14 points. `max` keeps the range from running backwards when
    // sunset precedes sunrise, and leaves it empty then.
    trace->points.assign(positions.begin() + sunrise, positions.begin() + std::max(sunrise, sunset + 1));
}

}  // namespace plinth::danji
