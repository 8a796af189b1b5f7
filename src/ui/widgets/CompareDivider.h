#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/events/PointerEvent.h"

namespace plinth::inline ui {

/// A vertical line that is dragged across the screen, with the children "Bar" and "Arrow". It slides in from the right.
class CompareDivider : public RectComponent, public IDragHandler {
public:
    static constexpr float Centered = -1;

    /// Where it slides to when it is next enabled.
    void SetInitPos(float x) { initPos = x; }
    void MoveTo(float x, float newSpeed);
    void ToLeft(float newSpeed) { MoveTo(0, newSpeed); }
    void ToCenter(float newSpeed);
    void ToRight(float newSpeed);

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { OnEndDragDivider.Raise(); }
    void Describe(Fields& fields) override;

    Event<> OnEndDragDivider;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    Ref<CanvasGroup> arrow;
    float initPos = Centered;
    float targetX = 0;
    float speed = 1;
};

}  // namespace plinth::inline ui
