#pragma once

#include "engine/scene/Ref.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plinth::inline engine::detail {

/// The part of `Event` that does not depend on its arguments.
class ListenerList {
public:
    /// Who is called: an object and the bytes of a method pointer, which are zero for a function object.
    struct Key {
        const void* owner = nullptr;
        std::array<std::uintptr_t, 2> method{};
        bool operator==(const Key&) const = default;
    };

    struct Listener {
        Key key;
        Ref<const Tracked> owner;
        void* target = nullptr;
        void (*call)() = nullptr;
        std::shared_ptr<void> function;
        std::uint64_t removedAt = Present;
    };

    /// The listeners present at its creation, whatever is added or removed while they are called.
    class Snapshot {
    public:
        explicit Snapshot(std::shared_ptr<ListenerList> list);
        Snapshot(const Snapshot&) = delete;
        ~Snapshot();

        /// Null after the last. Valid until the list changes.
        const Listener* Next();

    private:
        std::shared_ptr<ListenerList> list;
        std::size_t next = 0, end;
        std::uint64_t takenAt;
    };

    void Add(Listener listener);
    void Remove(const Key& key, bool last);
    void RemoveAll(const void* owner);
    void Clear();
    bool Contains(const Key& key) const;
    bool Empty() const;

private:
    static constexpr std::uint64_t Present = UINT64_MAX;

    void Drop(Listener& listener);
    void Compact();

    std::vector<Listener> listeners;
    std::unordered_multimap<const void*, std::size_t> byOwner;
    std::uint64_t removals = 0;
    std::size_t dropped = 0, compactAt = 0;
    int snapshots = 0;
};

}  // namespace plinth::inline engine::detail
