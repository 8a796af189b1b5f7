#pragma once

#include "engine/async/TaskScope.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace plinth::inline engine {
class Toggle;
struct SkyClock;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ResortColoring;

/// The resort viewer's day and night: its toggle runs the tour's sky through the evening to the night hour, or on
/// through the morning back to day, lighting and darkening the windows hour by hour on the way, and turns the
/// buildings to their night or day colours meanwhile. The viewer borrows the tour's sky clock while it is open.
class ResortClock {
public:
    static constexpr float DayNightSeconds = 1.5f;
    /// The sky never moves on by more than this in a frame, so that every hour is seen.
    static constexpr double MaxClockStepMinutes = 30;

    /// What the clock shows on the viewer; any of it may be missing.
    struct Controls {
        Ref<Toggle> toggle;
        /// Shown while it is day.
        Ref<SceneObject> dayIcon;
        /// The viewer's controls, hidden while the sky runs.
        Ref<SceneObject> safeArea;
    };
    /// Starts a change of the resort's colours, in place of the one under way.
    using Recolor = std::function<void(std::function<Task<>()>)>;

    ResortClock(TaskScope& tasks, std::function<void()> click, Recolor recolor);

    void Attach(Controls shown) { controls = std::move(shown); }
    /// The colouring of the resort open now; none before one opens.
    void Use(ResortColoring* resortColoring) { coloring = resortColoring; }

    /// Day at every opening: the toggle off, the sky at the day hour, and the day colours the normal ones.
    void InitilizeResortEnv();
    /// The sky at `hour` of the resort's day, standing, and the resort in its colours as authored.
    void SetEnvTime(int hour);
    /// The toggle's change, night when on.
    void ToggleDayNight(bool isOn);
    /// True while the sky runs to an hour.
    bool IsRunning() const { return clockRun.IsRunning(); }
    /// The run ends, and the sky stands where it is.
    void StopClock();

private:
    Task<> ChangeEnvTime(int target);
    Task<> ChangeMaterialsForToggleDayNight(bool night);
    /// The tour's sky; none when the scene has none.
    SkyClock* Clock() const;

    TaskScope& tasks;
    std::function<void()> click;
    Recolor recolor;
    Controls controls;
    ResortColoring* coloring = nullptr;
    TaskHandle clockRun;
};

}  // namespace plinth::modelhouse
