#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace plinth::inline framework {

/// What the bus knows of every kind of message.
class IMessage {
public:
    virtual ~IMessage() = default;
    virtual void RemoveAllListeners() = 0;
};

/// Base of the bus's messages, each an empty struct. `Add` and `Remove` are those of `Event`.
///
///     struct MessageZoomed : AMessage<float> {};
///     Dispatcher::Get<MessageZoomed>().Add(this, &Map::OnZoomed);
///     Dispatcher::Get<MessageZoomed>().Dispatch(2);
template <class... Payload>
class AMessage : public IMessage, public Event<Payload...> {
public:
    /// Calls the listeners at once, in order, and lets their exceptions through.
    void Dispatch(const Payload&... payload) const { this->Raise(payload...); }
    void RemoveAllListeners() override { this->Clear(); }
};

/// The bus between components that do not know each other. Main thread only.
class Dispatcher {
public:
    /// The one instance of a message, which lasts as long as the engine.
    template <std::derived_from<IMessage> T>
    static T& Get() {
        std::unique_ptr<IMessage>& message = Service<Dispatcher>().messages[typeid(T)];
        if (!message)
            message = std::make_unique<T>();
        return static_cast<T&>(*message);
    }

    /// Drops every listener of every message.
    static void Clear();

private:
    std::unordered_map<std::type_index, std::unique_ptr<IMessage>> messages;
};

}  // namespace plinth::inline framework
