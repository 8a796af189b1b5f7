/*
 * Adds a latch to Button that is set when a pressed finger leaves and cleared by the next press.
 * While it is set, enter and click events are not handed to Button, so sliding back and lifting
 * there does not count as a click.
 */
#include "ui/widgets/PlinthButton.h"

#include "engine/assets/Fields.h"

namespace plinth::inline ui {

void PlinthButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    forceReleased = false;
}

void PlinthButton::OnPointerEnter(const PointerEvent& event) {
    if (!forceReleased)
        Button::OnPointerEnter(event);
}

void PlinthButton::OnPointerExit(const PointerEvent& event) {
    // A pointer that leaves without having pressed does not set the latch, so later events pass as
    // usual.
    if (useReleaseOnExit && IsPressed()) {
        forceReleased = true;
        Unpress();
    }
    Button::OnPointerExit(event);
}

void PlinthButton::OnPointerClick(const PointerEvent& event) {
    if (!forceReleased)
        Button::OnPointerClick(event);
}

void PlinthButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("useReleaseOnExit", useReleaseOnExit);
}

}  // namespace plinth::inline ui
