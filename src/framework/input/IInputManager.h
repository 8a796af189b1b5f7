#pragma once

#include "framework/input/InputTouchHandler.h"

namespace plinth::inline framework {

/// Where the scene registers for touches: `input.AddTouchDown(this, &Picker::OnTouchDown)`. A handler takes a
/// `const Touch&`, runs before the scene controller's frame step, and ends with its owner.
/// While the pointer is over the user interface, only the over-UI handlers run.
class IInputManager {
public:
    void AddTouchDown(auto* owner, auto method) { touches.down.Add(owner, method); }
    /// Held touches, moved or not.
    void AddTouch(auto* owner, auto method) { touches.held.Add(owner, method); }
    /// Also gets each touch that has just begun, ahead of the touch-down handlers.
    void AddTouchUp(auto* owner, auto method) { touches.up.Add(owner, method); }
    /// Only fires while someone listens to touch-downs and to held touches.
    void AddTouchDrag(auto* owner, auto method) { touches.drag.Add(owner, method); }
    /// Held touches.
    void AddTouchOverUI(auto* owner, auto method) { touches.overUI.Add(owner, method); }

    void RemoveTouchDown(const Tracked* owner, auto method) { touches.down.Remove(owner, method); }
    void RemoveTouch(const Tracked* owner, auto method) { touches.held.Remove(owner, method); }
    void RemoveTouchUp(const Tracked* owner, auto method) { touches.up.Remove(owner, method); }
    void RemoveTouchDrag(const Tracked* owner, auto method) { touches.drag.Remove(owner, method); }
    void RemoveTouchOverUI(const Tracked* owner, auto method) { touches.overUI.Remove(owner, method); }

    /// Casts a ray through the whole user interface: not for each frame.
    virtual bool IsPointerOverButton() const = 0;

protected:
    ~IInputManager() = default;

    InputTouchHandler touches;
};

}  // namespace plinth::inline framework
