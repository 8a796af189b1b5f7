#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

#include <string>
#include <variant>

namespace plinth::inline engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class MouseButton { Left, Right, Middle };

/// A finger landed, moved or left. Positions are pixels from the bottom left.
struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = false;
};

/// The wheel turned; positive is away from the user.
struct WheelEvent {
    float notches = 0;
};

/// A held key repeats as further downs.
struct KeyEvent {
    Key key = Key::Escape;
    bool down = false;
};

/// Typed UTF-8 text, or with `composing` the syllable that the input method is still working on.
struct TextEvent {
    std::string text;
    bool composing = false;
};

/// A reading of the accelerometer, in g.
struct AccelerationEvent {
    Vec3 acceleration;
};

/// One thing that the user did, as the host reports it.
using InputEvent =
    std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent, AccelerationEvent>;

}  // namespace plinth::inline engine
