#pragma once

#include "engine/system/Clock.h"

#include <cstdint>

namespace plinth::inline engine {

/// The frame's clocks, in seconds since the engine was made.
class Time {
public:
    static constexpr float MaxScale = 100;

    Time();

    /// The number of frames begun.
    static std::uint64_t Frame();
    /// Scaled time at the start of this frame, and its last step. A long stall counts as a third of a second.
    static double Now();
    static float Delta();
    static double Unscaled();
    static float UnscaledDelta();
    /// Read from the clock at the moment of the call.
    static double Real();

    static float Scale();
    /// Limited to [0, `MaxScale`].
    static void SetScale(float value);

    static WallTime Utc();
    /// The device's wall clock, as a time point to be read as if it were UTC.
    static WallTime Local();

private:
    friend class Engine;

    void BeginFrame();

    IClock& clock;
    double origin;
    std::uint64_t frame = 0;
    double now = 0, unscaled = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
};

}  // namespace plinth::inline engine
