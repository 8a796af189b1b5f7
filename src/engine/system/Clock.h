#pragma once

#include <chrono>

namespace plinth::inline engine {

using WallTime = std::chrono::system_clock::time_point;

/// The engine's only source of time.
class IClock {
public:
    virtual ~IClock() = default;

    /// Called as each frame begins.
    virtual void Tick() {}
    /// Never goes back; its zero is arbitrary.
    virtual double Seconds() const = 0;
    virtual WallTime Utc() const = 0;
    /// What the device's time zone adds to UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

/// Real time.
class SystemClock : public IClock {
public:
    double Seconds() const override;
    WallTime Utc() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset() const override;
};

/// Advances by the same step each frame, for scripts and tests.
class FixedStepClock : public IClock {
public:
    double step = 1.0 / 30;
    WallTime start = std::chrono::sys_days{std::chrono::year(2025) / 5 / 15} + std::chrono::hours(3);
    std::chrono::seconds utcOffset = std::chrono::hours(9);

    void Tick() override { elapsed += step; }
    double Seconds() const override { return elapsed; }
    WallTime Utc() const override;
    std::chrono::seconds UtcOffset() const override { return utcOffset; }

private:
    double elapsed = 0;
};

}  // namespace plinth::inline engine
