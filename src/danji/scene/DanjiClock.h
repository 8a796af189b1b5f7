#pragma once

#include "danji/core/DanjiServices.h"
#include "danji/core/Seasons.h"
#include "engine/math/Vector.h"

#include <vector>

namespace plinth::inline engine {
class SceneObject;
}
namespace plinth::inline data {
struct LatLng;
}

namespace plinth::danji {

/// The sun's place at each full hour of a day, at the complex's local time.
struct SunPath {
    std::vector<Vec3> SunPositions;
    /// The first hour with the sun up, and the first with it down again.
    int SunRiseHour = 0, SunSetHour = 0;
};

/// The scene's date, time and season: the one door through which the screens set the sky's clock.
class DanjiClock {
public:
    DanjiClock(const DanjiServices& services, SceneObject& sunTracePivot);

    void SetSite(const LatLng& center);
    /// Keeps the sun path on the sky and tells the screens of it.
    void Do();

    int Hours() const;
    int Minutes() const;
    /// The day of the year.
    int Days() const;
    void SetHours(int value);
    void SetMinutes(int value);
    void SetDays(int value);
    /// 12:30.
    void SetDefaultTime();
    /// 12:30 on the preset day of today's season.
    void SetDefaultDay();
    /// Lets the clock run through the day, or stops it.
    void SetTimeProgress(bool progress);

    bool IsNight() const;
    Seasons DaysToSeason() const { return SeasonOfDay(Days()); }
    /// Dresses the ground and the fill light for a season; the date stays.
    void SetSeason(Seasons season);
    /// Dresses the ground for a season and sets the date to its preset day; the fill light stays.
    void GoToSeason(Seasons season);
    /// Steps the fill light alone to the next or previous season.
    void ChangeSeasonWithDir(int direction);
    /// Shows or hides the sun's path in the sky.
    void SetSunTracePivot(bool active);

private:
    void CalculateSunPositions();

    const DanjiServices& services;
    Ref<SceneObject> sunTracePivot;
    SunPath sunPath;
};

}  // namespace plinth::danji
