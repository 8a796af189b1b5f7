#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"

namespace plinth::inline engine {

/// Raises the presses of its object as events.
class EventTrigger final : public RectComponent, public IPointerHandler {
public:
    Event<PointerEvent> pointerDown, pointerUp, clicked;

private:
    void OnPointerDown(const PointerEvent& event) override { pointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { pointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { clicked.Raise(event); }
};

/// Raises the drags of its object as events.
class DragTrigger final : public RectComponent, public IDragHandler {
public:
    Event<PointerEvent> dragBegan, dragged, dragEnded;

private:
    void OnBeginDrag(const PointerEvent& event) override { dragBegan.Raise(event); }
    void OnDrag(const PointerEvent& event) override { dragged.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { dragEnded.Raise(event); }
};

}  // namespace plinth::inline engine
