/*
 * Maps a finger's place to a number and the number back to anchors. Every change of the value
 * passes through `SetValueWithoutNotify`, which rounds, limits and moves the parts; `SetValue`
 * adds the event. The two free functions serve `Scrollbar` as well.
 */
#include "engine/canvas/widgets/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"

namespace plinth::inline engine {

std::optional<float> ShareAlong(const RectTransform& track, CanvasAxis axis, Vec2 screenPoint) {
    const std::optional<Vec2> point = ScreenToLocal(screenPoint, track);
    if (!point || track.Size()[axis] <= 0)
        return std::nullopt;
    return (*point - track.LocalRect().min)[axis] / track.Size()[axis];
}

void AnchorAlong(RectTransform& rect, CanvasAxis axis, float from, float to) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // The comparison comes after rounding and limiting, so a drag from 7.2 to 7.4 in whole numbers
    // raises nothing.
    if (value != before)
        valueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    // In a range of 0 to 10, the value 7 gives 0.7: the fill spans 0 to 0.7, and the handle's two
    // anchors meet at 0.7.
    const float share = InverseLerp(min, max, value);
    if (fill)
        AnchorAlong(*fill, Direction(), 0, share);
    if (handle)
        AnchorAlong(*handle, Direction(), share, share);
}

void Slider::SetRange(float newMin, float newMax, bool onlyWholeNumbers) {
    min = newMin;
    max = newMax;
    wholeNumbers = onlyWholeNumbers;
    // The parts move even if the value stays: 5 goes from the middle to a quarter of the way when
    // 0 to 10 becomes 0 to 20.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform* track = handle ? handle->ParentRect() : nullptr;
    if (const auto share = ShareAlong(track ? *track : Transform(), Direction(), event.position); share && Responds())
        SetValue(Lerp(min, max, *share));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fields bound in `Describe` don't pass through `SetValue`, so the value is limited and the
    // parts are placed here, without an event.
    SetValueWithoutNotify(value);
}

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value);
    fields("min", min);
    fields("max", max);
    fields("wholeNumbers", wholeNumbers);
    fields("vertical", vertical);
    fields("fill", fill);
    fields("handle", handle);
}

}  // namespace plinth::inline engine
