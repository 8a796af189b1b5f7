/*
 * Answers queries about touches and buttons from two sources, the published injections and the
 * engine's `Input`. `Inject` files a touch by phase in the queue, which the getters do not read,
 * so nothing injected shows up before the next `Update`. The touch lists share `Merge`, which
 * filters both sources by phase.
 */
#include "framework/input/PlinthInput.h"

#include "engine/Engine.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline framework {

Touch PlinthInput::GetTouch(int touchId) const {
    // Presses are searched first, so a finger injected as both begun and moved in one frame is
    // returned as begun.
    for (const Touches* injected : {&published.down, &published.moved, &published.up})
        if (const Touch* touch = injected->Find(touchId))
            return *touch;

    const auto real = Service<Input>().Touches();
    // With two real touches, 0 and 1 pass while 2 and -1 throw.
    if (touchId < 0 || touchId >= std::ssize(real))
        throw std::out_of_range(fmt::format("There is no touch {}", touchId));
    return real[touchId];
}

std::vector<Touch> PlinthInput::GetTouchDown() const {
    return Merge(published.down, {TouchPhase::Began});
}

std::vector<Touch> PlinthInput::GetTouchMove() const {
    return Merge(published.moved, {TouchPhase::Moved, TouchPhase::Stationary});
}

std::vector<Touch> PlinthInput::GetTouchUp() const {
    return Merge(published.up, {TouchPhase::Ended});
}

bool PlinthInput::GetButtonDown(const std::string& name) const {
    return published.buttonsDown.contains(name) || Service<Input>().GetButtonDown(name);
}

bool PlinthInput::GetButtonUp(const std::string& name) const {
    return published.buttonsUp.contains(name) || Service<Input>().GetButtonUp(name);
}

void PlinthInput::Inject(const Touch& touch) {
    // The list chosen here does not decide alone: `Merge` tests the phase again, so a touch under
    // `up` is returned only if its phase is `Ended`.
    Touches& touches = touch.phase == TouchPhase::Began ? queued.down : touch.IsOver() ? queued.up : queued.moved;
    touches.Add(touch.fingerId, touch);
}

std::vector<Touch> PlinthInput::Merge(const Touches& injected, std::initializer_list<TouchPhase> phases) {
    std::vector<Touch> touches;
    const auto take = [&](const Touch& touch) {
        if (std::ranges::count(phases, touch.phase) > 0)
            touches.push_back(touch);
    };
    // Nothing is matched between the sources, so a finger id can occur twice, once injected and
    // once real.
    for (const auto& [finger, touch] : injected)
        take(touch);
    std::ranges::for_each(Service<Input>().Touches(), take);
    return touches;
}

}  // namespace plinth::inline framework
