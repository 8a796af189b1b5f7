/*
 * Draws the sun's path through a day as hour icons joined by a line, which appear one after
 * another. OnChangeSunPositions makes the icons and stores their places in the world, and its
 * first call after opening starts SunAppear. While that routine runs, LateUpdate redraws the line
 * through the icons that have appeared, and growingLine stretches from one icon to the next. At
 * the end both lines are cleared and the clock's sun trace pivot is switched on.
 */
#include "danji/screens/sun/SunTracePoints.h"

#include "danji/scene/DanjiClock.h"
#include "danji/screens/sun/ClockTexts.h"
#include "danji/screens/sun/SunPoint.h"
#include "engine/async/Waits.h"
#include "engine/canvas/graphics/Line.h"
#include "engine/system/Time.h"
#include "ui/core/IUICollection.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

namespace {

constexpr float SecondsPerHour = 0.2f;

// The points come in pixels and are converted into the line's own space, which is why they are
// taken by value.
void SetScreenPoints(Line& line, std::vector<Vec2> points) {
    for (Vec2& point : points)
        point = line.Object().InverseTransformPoint({point, 0});
    line.SetPoints(points);
}

}  // namespace

void SunTracePoints::Initialize() {
    ScreenUI::Initialize();
    line = Find<Line>("line_renderer");
    growingLine = Find<Line>("line_renderer_2");
}

void SunTracePoints::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    UiHelper::State().OnChangeSunPositions.AddOnce(this, &SunTracePoints::OnChangeSunPositions);
}

void SunTracePoints::Close() {
    ScreenUI::Close();
    UiHelper::State().OnChangeSunPositions.RemoveAll(this);
    line->SetPoints({});
    growingLine->SetPoints({});
    // Clearing the flag lets the next opening play the appearance again. The pivot is switched off
    // only if this opening had started one.
    if (std::exchange(hasStarted, false))
        clock->SetSunTracePivot(false);
}

// After the camera has moved, so that the icons stay on the path in the scene.
void SunTracePoints::LateUpdate() {
    for (const Hour& hour : hours)
        if (hour.point->Object().ActiveSelf())
            hour.point->SetPosition(hour.position);
    if (appearing.IsRunning())
        UpdateLine();
}

void SunTracePoints::OnChangeSunPositions(SceneObject& pivot, std::span<const Vec3> positions, int sunriseHour,
                                          int sunsetHour) {
    // The index is the hour of the day, both in positions and in hours, so entry 7 is 07:00.
    for (int hour = 0; hour < std::ssize(positions); ++hour) {
        if (hour == std::ssize(hours)) {
            auto& point = UICollection().Attach<SunPoint>(Object());
            point.SetText("text", ClockTexts::Of(hour, 0).Label());
            // Both ends are included: sunrise at 6 and sunset at 19 show 14 icons.
            point.Object().SetActive(hour >= sunriseHour && hour <= sunsetHour);
            hours.push_back({point});
        }
        hours[hour].position = pivot.TransformPoint(positions[hour]);
    }

    // Started only after the loop, because SunAppear walks through the icons made there. Later
    // calls just move them.
    if (!std::exchange(hasStarted, true))
        appearing = StartRoutine(SunAppear());
}

void SunTracePoints::UpdateLine() {
    std::vector<Vec2> points;
    // The icons are taken in order of the hour, so the line follows the day. One that is left out
    // has its neighbours joined directly.
    for (const Hour& hour : hours)
        if (hour.point->IsNearScreen() && hour.point->HasAppeared())
            points.push_back(hour.point->ScreenPosition());
    SetScreenPoints(*line, std::move(points));
}

Task<> SunTracePoints::SunAppear() {
    Ref<SunPoint> previous;
    for (const Hour& hour : hours) {
        // Hours outside daylight have inactive icons and take up no time.
        if (!hour.point->Object().ActiveSelf())
            continue;
        hour.point->Appear();
        // The first icon has no predecessor, so from is empty and the call merely waits before the
        // next hour.
        co_await LineAppear(std::exchange(previous, hour.point), hour.point);
    }
    line->SetPoints({});
    clock->SetSunTracePivot(true);
}

Task<> SunTracePoints::LineAppear(Ref<SunPoint> from, Ref<SunPoint> to) {
    for (float seconds = 0; seconds < SecondsPerHour; seconds += Time::Delta()) {
        if (from && from->IsNearScreen() && to->IsNearScreen()) {
            const Vec2 start = from->ScreenPosition();
            // The end moves with the time: after 0.1 of 0.2 seconds it is halfway. Both ends are
            // read anew each frame, so the line follows a moving camera.
            SetScreenPoints(*growingLine, {start, Lerp(start, to->ScreenPosition(), seconds / SecondsPerHour)});
        }
        co_await NextFrame();
    }
    growingLine->SetPoints({});
}

}  // namespace plinth::danji
