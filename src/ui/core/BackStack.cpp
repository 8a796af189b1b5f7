/*
 * Keeps the receivers in push order and handles a press in two steps: `Press` picks the topmost
 * live one, and `Deliver` calls it later.
 */
#include "ui/core/BackStack.h"

#include "engine/scene/Component.h"

#include <algorithm>

namespace plinth::inline ui {

bool BackStack::Push(IBackButtonEventReceiver& receiver) {
    if (dropped || (!receivers.empty() && receivers.back().Get() == &receiver))
        return false;
    receivers.emplace_back(&receiver, dynamic_cast<Component&>(receiver));
    return true;
}

bool BackStack::Remove(IBackButtonEventReceiver& receiver) {
    if (chosen.Get() == &receiver)
        chosen = nullptr;
    // The search below starts at `begin() + 1`, which an empty vector doesn't have.
    if (receivers.empty())
        return false;

    const auto removed =
        std::ranges::remove(receivers.begin() + 1, receivers.end(), &receiver, &Ref<IBackButtonEventReceiver>::Get);
    const bool found = !removed.empty();
    receivers.erase(removed.begin(), removed.end());
    return found;
}

void BackStack::Drop() {
    *this = {};
    // Set after the assignment, which resets this flag too.
    dropped = true;
}

void BackStack::Press() {
    std::erase(receivers, nullptr);
    // A press that is still waiting keeps its receiver.
    if (!chosen && !receivers.empty())
        chosen = receivers.back();
}

void BackStack::Deliver() {
    // Emptied before the call, so the receiver may remove itself or note a new press.
    if (const auto receiver = std::exchange(chosen, nullptr))
        receiver->OnBackButtonEventReceived();
}

}  // namespace plinth::inline ui
