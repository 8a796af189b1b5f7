/*
 * Moves the tour's sky between a day hour and a night hour and keeps the resort's colours and
 * windows in step with it. A toggle change starts two tasks side by side: the colour ease is
 * handed to `recolor`, while the sky run is held in `clockRun`. The sky and the colouring may each
 * be absent, so both are checked before use.
 */
#include "modelhouse/viewers/ResortClock.h"

#include "engine/async/Waits.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/scene/Scenes.h"
#include "engine/sky/Sky.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/viewers/ResortColoring.h"
#include "modelhouse/viewers/ResortLook.h"
#include "ui/core/WidgetOwner.h"

namespace plinth::modelhouse {

ResortClock::ResortClock(TaskScope& tasks, std::function<void()> click, Recolor recolor)
    : tasks(tasks), click(std::move(click)), recolor(std::move(recolor)) {}

SkyClock* ResortClock::Clock() const {
    const Ref<Sky> sky = Service<Scenes>().FindComponent<Sky>(Inactive::Include);
    return sky ? &sky->clock : nullptr;
}

void ResortClock::StopClock() {
    clockRun.Stop();
    if (SkyClock* clock = Clock())
        clock->progress = TimeProgress::Stopped;
}

void ResortClock::InitilizeResortEnv() {
    if (controls.toggle && controls.toggle->IsOn())
        controls.toggle->SetOn(false);
    // Restores the authored colours, so it has to come before the backup; the other way round,
    // night colours still showing would be recorded as normal.
    SetEnvTime(resort_look::DayHour);
    if (coloring)
        coloring->BackupColors();
}

void ResortClock::SetEnvTime(int hour) {
    if (SkyClock* clock = Clock()) {
        clock->SetDateTime(resort_look::Year, resort_look::Month, resort_look::DayOfMonth, hour);
        // Only ever lowers the cap: 60 becomes 30, while 10 stays 10.
        clock->maxStepMinutes = std::min(clock->maxStepMinutes, MaxClockStepMinutes);
    }
    if (coloring)
        coloring->RestoreColors();
}

void ResortClock::ToggleDayNight(bool isOn) {
    Show(controls.dayIcon, !isOn);
    click();
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR_VIEW_RESORT_COMPLEX, {},
                    {{"button_name", "일조량"}});
    recolor([this, isOn] { return ChangeMaterialsForToggleDayNight(isOn); });
    clockRun.Stop();
    clockRun = tasks.Run(ChangeEnvTime(isOn ? resort_look::NightHour : resort_look::DayHour));
}

Task<> ResortClock::ChangeMaterialsForToggleDayNight(bool night) {
    if (!coloring)
        co_return;
    if (night)
        co_await coloring->ChangeMaterialNightColors(coloring->Renderers(), resort_look::NightColor,
                                                     resort_look::GlassColor, DayNightSeconds);
    else
        co_await coloring->ChangeMaterialDayColors(DayNightSeconds);
    // Reached only when the ease ran to its end. Later highlights then dim from these colours and
    // return to them.
    coloring->BackupColors();
}

Task<> ResortClock::ChangeEnvTime(int target) {
    Show(controls.safeArea, false);
    SkyClock* clock = Clock();
    if (!clock) {
        Show(controls.safeArea, true);
        co_return;
    }
    clock->day = resort_look::RunningDayOfYear;
    clock->progress = TimeProgress::Running;
    int hour = clock->Hour();
    if (coloring)
        coloring->SortWindows();
    while (target != hour) {
        // Read and shown before the wait, so the target hour's windows are set before the loop
        // ends. The exact comparison relies on the step cap: at 30 minutes a frame, no 60-minute
        // hour is jumped over.
        hour = clock->Hour();
        if (coloring)
            coloring->ShowHour(hour);
        co_await NextFrame();
    }
    clock->progress = TimeProgress::Stopped;
    Show(controls.safeArea, true);
}

}  // namespace plinth::modelhouse
