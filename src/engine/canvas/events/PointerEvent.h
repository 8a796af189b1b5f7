#pragma once

#include "engine/math/Vector.h"

namespace plinth::inline engine {

/// What a finger is doing. Positions are pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last frame.
    Vec2 delta;
    /// At a lift: the finger had begun a drag, so it was no tap.
    bool dragging = false;
};

/// For components. A press goes to the nearest object with an enabled handler, from the topmost hit upwards.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger has left the pressed object, or the screen.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// The finger has come back to the pressed object.
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// Wherever the finger is lifted; also when another object takes it for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the finger is on the pressed object and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

/// For components. Drags go upwards from the hit in the same way, so a list scrolls under its buttons.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace plinth::inline engine
