#pragma once

#include "framework/input/IInputManager.h"
#include "framework/lifecycle/IManager.h"

#include <map>
#include <string>

namespace plinth::inline framework {

/// The mouse in this frame.
struct MouseParams {
    /// The horizontal and vertical motion axes.
    Vec2 Axis;
    /// The previous position minus this one.
    Vec2 Delta;
    Vec2 Position;
    float Wheel = 0;
};

/// The handlers of a kind of switch, for the frame it goes down, each frame it is held, and the frame it goes up.
template <class Switch, class Argument = Switch>
struct SwitchHandlers {
    std::map<Switch, Event<Argument>> down, held, up;
};

/// Turns each frame's input into calls of handlers: the mouse's, then those of touches, named buttons and keys.
class InputManager : public IManager, public IInputManager {
public:
    /// `method` takes a `const MouseParams&`. The first finger is the left button too, also over the user interface.
    void AddMouseDown(MouseButton button, auto* owner, auto method) { mouse.down[button].Add(owner, method); }
    void RemoveMouseDown(MouseButton button, const Tracked* owner, auto method) {
        mouse.down[button].RemoveFirst(owner, method);
    }

    bool IsPointerOverButton() const override;

    void Do() override;
    void Release(ReleaseReason reason) override;

    SwitchHandlers<MouseButton, MouseParams> mouse;
    Event<MouseParams> wheel;
    SwitchHandlers<std::string> buttons;
    SwitchHandlers<Key> keys;

private:
    void DispatchMouse();
    void DispatchButtonsAndKeys();

    MouseParams mouseParams;
};

}  // namespace plinth::inline framework
