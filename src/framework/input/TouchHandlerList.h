#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Event.h"

#include <memory>
#include <span>
#include <vector>

namespace plinth::inline framework {

/// Touch handlers, in order. Unlike an `Event`, it shows one handler all of a frame's touches before the next sees any.
class TouchHandlerList {
public:
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        handlers.emplace_back(std::make_shared<Event<Touch>>())->Add(owner, handler);
    }

    /// Removes the first equal handler, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        Sweep();
        for (const auto& handler : handlers) {
            handler->Remove(owner, method);
            if (handler->Empty())
                return;
        }
    }

    void Clear();
    /// Handlers may be added and removed meanwhile. Returns whether any was called.
    bool Call(std::span<const Touch> touches);

private:
    void Sweep();

    std::vector<std::shared_ptr<Event<Touch>>> handlers;
};

}  // namespace plinth::inline framework
