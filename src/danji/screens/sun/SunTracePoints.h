#pragma once

#include "ui/core/ScreenUI.h"

#include <span>

namespace plinth::inline engine {
class Line;
}

namespace plinth::danji {

class DanjiClock;

class SunPoint;

/// Labels the sky with the hours of daylight. At each opening they appear one after another, joined by a line on the
/// screen, which then gives way to the sun's path in the scene.
class SunTracePoints : public ScreenUI {
public:
    void Construct(DanjiClock& sceneClock) { clock = &sceneClock; }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;

    std::string_view FullThrottle() const override { return appearing.IsRunning() ? "SunTracePoints:Appearing" : ""; }

private:
    void LateUpdate() override;

    void OnChangeSunPositions(SceneObject& pivot, std::span<const Vec3> positions, int sunriseHour, int sunsetHour);
    void UpdateLine();
    Task<> SunAppear();
    Task<> LineAppear(Ref<SunPoint> from, Ref<SunPoint> to);

    /// The icon of one hour, and where the sun then stands in the world.
    struct Hour {
        Ref<SunPoint> point;
        Vec3 position;
    };

    DanjiClock* clock = nullptr;
    Ref<Line> line, growingLine;
    std::vector<Hour> hours;
    TaskHandle appearing;
    bool hasStarted = false;
};

}  // namespace plinth::danji
