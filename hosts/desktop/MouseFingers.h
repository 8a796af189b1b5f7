#pragma once

#include "engine/math/Vector.h"

#include <functional>
#include <optional>
#include <plinth/plinth.h>

namespace plinth::host {

/// Turns a desktop's controls into the fingers that the viewer is worked by. Positions are the window's pixels.
/// Call `Step` once before each frame.
class MouseFingers {
public:
    using Sink = std::function<void(int finger, plinth_touch_phase phase, Vec2 position)>;

    enum class Grip {
        One = 1,   ///< A finger at the pointer.
        Two = 2,   ///< Two that move together, which pans.
        Four = 4,  ///< The gesture that opens the developer's console.
    };

    explicit MouseFingers(Sink sink) : sink(std::move(sink)) {}

    void Move(Vec2 position);
    /// Ignored while another grip is held.
    void Press(Grip grip);
    void Release(Grip grip);
    /// Spreads two fingers around the pointer over the next few frames, or for negative `notches` closes them.
    void Pinch(float notches);
    /// Lands two fingers around the pointer that stay where they landed and spread as the pointer moves up, or close
    /// as it moves down, until `ReleasePinch`. Ignored while another grip is held.
    void PressPinch();
    void ReleasePinch();
    void Step();

private:
    void Land(int count, float firstGap);
    void Report(plinth_touch_phase phase) const;
    void Lift();

    Sink sink;
    Vec2 pointer;
    Vec2 center;
    int fingers = 0;
    float gap = 0;
    std::optional<Grip> held;
    /// Where the pointer was when a held pinch landed; none for any other grip.
    std::optional<Vec2> pinchFrom;
    float pendingNotches = 0;
    /// Of the pinch under way.
    int movesLeft = 0;
    float gapStep = 0;
};

}  // namespace plinth::host
