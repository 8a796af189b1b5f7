#pragma once

namespace plinth::danji {

/// The time of the running change of view.
struct FlightClock {
    /// Seconds since it began to move.
    float elapsed = 0;
    /// The share of the remaining way that an eased move covers in this frame; it grows with time.
    float share = 0;
};

/// The way from one view to the next.
class CameraFlight {
public:
    virtual ~CameraFlight() = default;

    /// Moves the camera by one frame. True once it has arrived.
    virtual bool Step(FlightClock clock) = 0;
};

}  // namespace plinth::danji
