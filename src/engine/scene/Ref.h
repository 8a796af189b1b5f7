#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace plinth::inline engine {

/// Thrown on using a `Ref` that is empty or whose target is gone, and when a required object is not found.
class MissingReference : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// Base of whatever a `Ref` may point to or an `Event` may call.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() { Expire(); }

    /// Makes every `Ref` to this object test false, ahead of its destructor.
    void Expire() { *alive = false; }
    bool IsExpired() const { return !*alive; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Base of shared assets (materials, textures) that a `Ref` may point to. A copy is a new asset with a new identity,
/// and `Destroy` makes every `Ref` to it test false while those who share it still hold its memory.
class TrackedAsset : public Tracked {
public:
    TrackedAsset() = default;
    TrackedAsset(const TrackedAsset&) : Tracked() {}
    TrackedAsset& operator=(const TrackedAsset&) { return *this; }

    bool IsDestroyed() const { return IsExpired(); }

protected:
    ~TrackedAsset() = default;
    void MarkDestroyed() { Expire(); }
};

namespace detail {
[[noreturn]] void ThrowMissingReference();
}

/// A weak handle. It tests false once its target is destroyed, and using it then throws `MissingReference`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) {
        if (object)
            *this = Ref(object, *object);
    }
    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object, object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

    /// Points to something that lives as long as `owner`: a part of it, or an interface that it implements.
    Ref(T* part, const Tracked& owner) : target(part), alive(owner.alive) {}

    /// Null when the target is gone.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* object = Get();
        if (!object)
            detail::ThrowMissingReference();
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        if ((cast.target = dynamic_cast<U*>(Get())))
            cast.alive = alive;
        return cast;
    }

    /// Handles keep their identity after the target has gone, so they can be keys.
    bool operator==(const Ref& other) const { return alive == other.alive; }
    bool operator==(std::nullptr_t) const { return !Get(); }
    const void* Identity() const { return alive.get(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace plinth::inline engine

template <class T>
struct std::hash<plinth::Ref<T>> {
    std::size_t operator()(const plinth::Ref<T>& ref) const { return std::hash<const void*>{}(ref.Identity()); }
};
