#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace plinth::inline engine {

/// Picks a number by the place of a finger along the parent of its handle, or along itself without one.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return value; }
    /// Limited to the range. Raises `valueChanged` if this changes it.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float MinValue() const { return min; }
    float MaxValue() const { return max; }
    /// Limits the value to the new range, raising `valueChanged` only if that changes it.
    void SetRange(float newMin, float newMax, bool onlyWholeNumbers);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    Event<float> valueChanged;

protected:
    void OnEnable() override;

private:
    CanvasAxis Direction() const { return vertical ? AxisY : AxisX; }

    float value = 0, min = 0, max = 1;
    bool wholeNumbers = false, vertical = false;
    Ref<RectTransform> fill, handle;
};

/// How far a screen point lies along `track`, as a share of its length; not limited to [0, 1].
std::optional<float> ShareAlong(const RectTransform& track, CanvasAxis axis, Vec2 screenPoint);
/// Anchors `rect` between two shares of its parent along one axis.
void AnchorAlong(RectTransform& rect, CanvasAxis axis, float from, float to);

}  // namespace plinth::inline engine
