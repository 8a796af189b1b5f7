/*
 * Wraps each handler in an event of its own and drops the empty ones before a call.
 */
#include "framework/input/TouchHandlerList.h"

namespace plinth::inline framework {

void TouchHandlerList::Clear() {
    for (const auto& handler : std::exchange(handlers, {}))
        handler->Clear();
}

bool TouchHandlerList::Call(std::span<const Touch> touches) {
    if (touches.empty())
        return false;

    Sweep();
    // The copied pointers keep the events alive and the loop valid while handlers change the list;
    // one added now waits for the next call.
    const auto present = handlers;
    for (const auto& handler : present)
        for (const Touch& touch : touches)
            handler->Raise(touch);
    return !present.empty();
}

// `Remove` depends on this: it stops at the first empty event, so an old one would end its search
// too early.
void TouchHandlerList::Sweep() {
    std::erase_if(handlers, [](const auto& handler) { return handler->Empty(); });
}

}  // namespace plinth::inline framework
