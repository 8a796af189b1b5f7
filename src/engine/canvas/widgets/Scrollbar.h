#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace plinth::inline engine {

/// Shows and moves the visible part of a `ScrollView`. Its handle slides within the handle's parent.
class Scrollbar : public Selectable, public IDragHandler {
public:
    /// From 0 at the bottom or left to 1.
    float Value() const { return value; }
    /// Without an event. `visibleShare` is the length of the handle.
    void Show(float newValue, float visibleShare);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    /// Raised when a finger moves it.
    Event<float> valueChanged;

private:
    CanvasAxis Direction() const { return vertical ? AxisY : AxisX; }
    /// How far a finger is along the track.
    std::optional<float> ShareAt(Vec2 screenPoint) const;

    bool vertical = true;
    Ref<RectTransform> handle;
    float value = 1, handleShare = 1;
    /// From the start of the handle to the finger, as a share of the track.
    float grip = 0;
};

}  // namespace plinth::inline engine
