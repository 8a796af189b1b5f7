#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"

namespace plinth::inline ui {

/// A grip that follows a finger up and down.
class UIHandle : public RectComponent, public IDragHandler {
public:
    /// Puts it at its default height.
    void Initialize() { Transform().SetAnchoredPosition({0, defaultY}); }
    float Height() const { return Transform().Height(); }

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    /// During a drag, x is in pixels and y in canvas units.
    Event<Vec2> OnChangePosition;

private:
    float defaultY = 400;
};

}  // namespace plinth::inline ui
