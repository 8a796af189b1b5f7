#pragma once

#include "engine/scene/ListenerList.h"

#include <cstring>
#include <type_traits>

namespace plinth::inline engine {

/// A list of listeners, called in the order they were added.
///
///     clicked.Add(this, &Menu::OnClick);
///     clicked.Remove(this, &Menu::OnClick);
///     clicked.Add(this, [this] { Close(); });  // Until `RemoveAll(this)`.
///
/// A listener whose owner has been destroyed is never called, so unsubscribing is not needed for safety. A raise calls
/// those present when it began, even if removed meanwhile, and lets their exceptions through. It may destroy the event.
template <class... Args>
class Event {
    using List = detail::ListenerList;
    using Call = void (*)(const List::Listener&, const Args&...);

public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// `handler` is a method of `owner` or a function object. Adding one twice calls it twice.
    template <std::derived_from<Tracked> Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            const Call call = [](const List::Listener& listener, const Args&... args) {
                Handler method;
                std::memcpy(&method, &listener.key.method, sizeof method);
                (static_cast<Owner*>(listener.target)->*method)(args...);
            };
            Listeners().Add({KeyOf(owner, handler), owner, owner, reinterpret_cast<void (*)()>(call)});
        } else {
            AddFunction(owner, std::move(handler));
        }
    }

    /// A listener without an owner: whatever it captures must outlive the event.
    template <std::invocable<const Args&...> Function>
    void Add(Function function) {
        AddFunction(nullptr, std::move(function));
    }

    /// Adds the method unless it is there already.
    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method) {
        if (!Listeners().Contains(KeyOf(owner, method)))
            Add(owner, method);
    }

    /// Removes the last equal listener, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        Listeners().Remove(KeyOf(owner, method), true);
    }
    template <class Method>
    void RemoveFirst(const Tracked* owner, Method method) {
        Listeners().Remove(KeyOf(owner, method), false);
    }
    void RemoveAll(const Tracked* owner) { Listeners().RemoveAll(IdentityOf(owner)); }
    void Clear() { Listeners().Clear(); }
    bool Empty() const { return !list || list->Empty(); }

    void Raise(const Args&... args) const {
        if (!list)
            return;
        for (List::Snapshot snapshot(list); const List::Listener* listener = snapshot.Next();)
            reinterpret_cast<Call>(listener->call)(*listener, args...);
    }

private:
    static const void* IdentityOf(const Tracked* owner) { return Ref<const Tracked>(owner).Identity(); }

    template <class Method>
    static List::Key KeyOf(const Tracked* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof method <= sizeof(List::Key::method));
        List::Key key{IdentityOf(owner)};
        std::memcpy(&key.method, &method, sizeof method);
        return key;
    }

    template <class Function>
    void AddFunction(const Tracked* owner, Function function) {
        const Call call = [](const List::Listener& listener, const Args&... args) {
            (*static_cast<Function*>(listener.target))(args...);
        };
        auto stored = std::make_shared<Function>(std::move(function));
        Listeners().Add({{IdentityOf(owner)}, owner, stored.get(), reinterpret_cast<void (*)()>(call), stored});
    }

    List& Listeners() {
        if (!list)
            list = std::make_shared<List>();
        return *list;
    }

    std::shared_ptr<List> list;
};

}  // namespace plinth::inline engine
