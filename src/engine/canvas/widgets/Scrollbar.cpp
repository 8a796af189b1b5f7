/*
 * Converts between a value and the place of a handle whose length shows how much is visible.
 * `Show` goes from value to anchors, and `OnDrag` is its inverse, using the grip that
 * `OnPointerDown` took.
 */
#include "engine/canvas/widgets/Scrollbar.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/widgets/Slider.h"

namespace plinth::inline engine {
namespace {

constexpr float ShortestHandleShare = 0.08f;

}  // namespace

void Scrollbar::Show(float newValue, float visibleShare) {
    value = Clamp01(newValue);
    handleShare = Clamp(visibleShare, ShortestHandleShare, 1);
    // Only the track left over by the handle is travelled: at value 0.5 a handle of 0.2 spans 0.4
    // to 0.6.
    const float start = value * (1 - handleShare);
    if (handle)
        AnchorAlong(*handle, Direction(), start, start + handleShare);
}

std::optional<float> Scrollbar::ShareAt(Vec2 screenPoint) const {
    const RectTransform* track = handle ? handle->ParentRect() : nullptr;
    return track && Responds() ? ShareAlong(*track, Direction(), screenPoint) : std::nullopt;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grip = ShareAt(event.position).value_or(0) - value * (1 - handleShare);
    // A touch beside the handle centres it under the finger at once, and the drag goes on from
    // there.
    if (grip < 0 || grip > handleShare) {
        grip = handleShare / 2;
        Scrollbar::OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const std::optional<float> share = ShareAt(event.position);
    // A handle as long as the track has no way to go, and would make the division below one by
    // zero.
    if (!share || handleShare >= 1)
        return;
    Show((*share - grip) / (1 - handleShare), handleShare);
    valueChanged.Raise(value);
}

void Scrollbar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("vertical", vertical);
    fields("handle", handle);
}

}  // namespace plinth::inline engine
