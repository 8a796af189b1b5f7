/*
 * Polls the input once a frame and raises the matching events: mouse, then touches, then named
 * buttons and keys. The handler maps drive the polling, so a switch without an entry is not looked
 * up. Button presses and releases come from `PlinthInput` and thus include injected ones, while
 * the mouse, the keys and held buttons are read from `Input`.
 */
#include "framework/input/InputManager.h"

#include "engine/Engine.h"
#include "framework/input/PlinthInput.h"
#include "framework/input/UiHits.h"

namespace plinth::inline framework {

namespace {

/// Raises the event of each switch that `source` reports, with `argument` or else with the switch itself.
void RaiseWhere(auto& events, const auto& source, auto test, const auto&... argument) {
    // A handler may register for another switch meanwhile: inserting into a `std::map` leaves its
    // iterators valid. If the new switch sorts after the current one, this same pass still reaches
    // it.
    for (const auto& [which, event] : events) {
        if (!(source.*test)(which))
            continue;
        if constexpr (sizeof...(argument) == 0)
            event.Raise(which);
        else
            event.Raise(argument...);
    }
}

// The entries stay, since a handler that quits does so while they are walked.
void ClearHandlers(auto& handlers) {
    for (auto* events : {&handlers.down, &handlers.held, &handlers.up})
        for (auto& [which, event] : *events)
            event.Clear();
}

}  // namespace

bool InputManager::IsPointerOverButton() const {
    return IsOverButton(Service<Input>().MousePosition());
}

void InputManager::Do() {
    DispatchMouse();
    touches.Do();
    DispatchButtonsAndKeys();
}

void InputManager::Release(ReleaseReason) {
    // Clears the handlers but leaves the map entries, so a loop in `RaiseWhere` that led here can
    // go on.
    ClearHandlers(mouse);
    wheel.Clear();
    touches.Clear();
    ClearHandlers(buttons);
    ClearHandlers(keys);
}

void InputManager::DispatchMouse() {
    const Input& input = Service<Input>();
    // The new value is built in full before it is assigned, so `Delta` still reads the previous
    // frame's `Position`. A pointer that goes from (10, 5) to (12, 5) gives (-2, 0).
    mouseParams = {.Axis = {input.GetAxis("Mouse X"), input.GetAxis("Mouse Y")},
                   .Delta = mouseParams.Position - input.MousePosition(),
                   .Position = input.MousePosition(),
                   .Wheel = input.GetAxis("Mouse ScrollWheel")};

    RaiseWhere(mouse.down, input, &Input::GetMouseButtonDown, mouseParams);
    RaiseWhere(mouse.held, input, &Input::GetMouseButton, mouseParams);
    RaiseWhere(mouse.up, input, &Input::GetMouseButtonUp, mouseParams);
    if (mouseParams.Wheel != 0)
        wheel.Raise(mouseParams);
}

void InputManager::DispatchButtonsAndKeys() {
    const Input& input = Service<Input>();
    const PlinthInput& merged = Service<PlinthInput>();

    RaiseWhere(buttons.down, merged, &PlinthInput::GetButtonDown);
    // `PlinthInput` keeps only presses and releases, so an injected button raises no held event.
    RaiseWhere(buttons.held, input, &Input::GetButton);
    RaiseWhere(buttons.up, merged, &PlinthInput::GetButtonUp);

    RaiseWhere(keys.down, input, &Input::GetKeyDown);
    RaiseWhere(keys.held, input, &Input::GetKey);
    RaiseWhere(keys.up, input, &Input::GetKeyUp);
}

}  // namespace plinth::inline framework
