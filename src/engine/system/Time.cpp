#include "engine/system/Time.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/math/Scalar.h"

namespace plinth::inline engine {

namespace {

// After a stall or a spell in the background, animations go on from where they were instead of jumping to their end.
constexpr double LongestStep = 1.0 / 3;

}  // namespace

Time::Time() : clock(*Engine::Current().Options().clock), origin(clock.Seconds()) {}

std::uint64_t Time::Frame() {
    return Service<Time>().frame;
}

double Time::Now() {
    return Service<Time>().now;
}

float Time::Delta() {
    return Service<Time>().delta;
}

double Time::Unscaled() {
    return Service<Time>().unscaled;
}

float Time::UnscaledDelta() {
    return Service<Time>().unscaledDelta;
}

double Time::Real() {
    return Service<Time>().clock.Seconds() - Service<Time>().origin;
}

float Time::Scale() {
    return Service<Time>().scale;
}

WallTime Time::Utc() {
    return Service<Time>().clock.Utc();
}

WallTime Time::Local() {
    return Utc() + Service<Time>().clock.UtcOffset();
}

void Time::SetScale(float value) {
    Service<Time>().scale = Clamp(value, 0, MaxScale);
}

void Time::BeginFrame() {
    clock.Tick();
    const double step = Real() - unscaled;
    const double scaledStep = std::min(step, LongestStep) * scale;

    ++frame;
    unscaled += step;
    unscaledDelta = float(step);
    now += scaledStep;
    delta = float(scaledStep);
}

}  // namespace plinth::inline engine
