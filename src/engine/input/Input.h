#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Ref.h"

#include <bitset>
#include <deque>
#include <functional>
#include <span>
#include <vector>

namespace plinth::inline engine {

/// A finger on the screen in this frame. Positions are pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 rawPosition;    ///< Where the contact began.
    Vec2 deltaPosition;  ///< Movement since the previous frame.
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Committed text, or the press or repeat of a key.
using Keystroke = std::variant<std::string, Key>;

/// The state of fingers, mouse, keys and accelerometer, fixed for the length of a frame. Use `Service<Input>()`.
///
/// No press is lost to a slow frame: a finger, button or key changes at most once a frame, and what follows waits.
/// The first finger also acts as the mouse and its left button.
class Input : public Tracked {
public:
    Input();

    /// Queues an event for the next frame.
    void Post(InputEvent event);

    /// In the order they landed. A finger is listed once more, as ended or canceled, in the frame it leaves.
    std::span<const Touch> Touches() const { return touches; }

    Vec2 MousePosition() const { return mousePosition; }
    /// Notches turned in this frame.
    float Wheel() const { return wheel; }
    bool GetMouseButtonDown(MouseButton button) const { return buttons.Pressed(static_cast<int>(button)); }
    bool GetMouseButton(MouseButton button) const { return buttons.Held(static_cast<int>(button)); }
    bool GetMouseButtonUp(MouseButton button) const { return buttons.Released(static_cast<int>(button)); }

    bool GetKeyDown(Key key) const { return keys.Pressed(static_cast<int>(key)); }
    bool GetKey(Key key) const { return keys.Held(static_cast<int>(key)); }
    bool GetKeyUp(Key key) const { return keys.Released(static_cast<int>(key)); }

    /// "Mouse X", "Mouse Y" (a tenth of the pixels moved) or "Mouse ScrollWheel" (a tenth of the notches); else 0.
    float GetAxis(std::string_view name) const;
    /// The named buttons are "Submit" (Return), "Cancel" (Escape) and "Jump" (Space); any other is never pressed.
    bool GetButtonDown(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    /// What was typed in this frame, in order.
    std::span<const Keystroke> Keystrokes() const { return keystrokes; }
    /// The text that the input method is still composing, to be shown at the caret.
    const std::string& Composition() const { return composition; }

    /// In g.
    Vec3 Acceleration() const { return acceleration; }

    /// Set by a text field while it has the focus, so that the host can show its on-screen keyboard.
    bool keyboardWanted = false;
    /// Sees each event first; those for which it returns true reach nobody else. Web views take their input here.
    std::function<bool(const InputEvent&)> interceptor;

private:
    /// Which of a set of switches are down in this frame and were in the last.
    struct Switches {
        std::bitset<32> now, before;

        bool Pressed(int index) const { return now[index] && !before[index]; }
        bool Held(int index) const { return now[index]; }
        bool Released(int index) const { return !now[index] && before[index]; }
        bool CanBecome(int index, bool down) const { return now[index] == down || now[index] == before[index]; }
    };

    void BeginFrame();
    bool MustWait(const InputEvent& event) const;
    void Apply(const TouchEvent& event);
    void Apply(const MouseMoveEvent& event);
    void Apply(const MouseButtonEvent& event);
    void Apply(const WheelEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event);
    void Apply(const AccelerationEvent& event);

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Vec2 mousePosition;
    Vec2 mouseDelta;
    float wheel = 0;
    Switches buttons;
    Switches keys;
    std::vector<Keystroke> keystrokes;
    std::string composition;
    Vec3 acceleration;
};

}  // namespace plinth::inline engine
