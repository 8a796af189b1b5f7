#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace plinth::inline engine {

/// Things in the order they were added. Adding and removing take constant time and allocate nothing for a member,
/// because tens of thousands come and go in the frame in which a view changes.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (Find(member))
            return;

        members.push_back(&member);
        if (2 * members.size() > slots.size())
            Rebuild();
        else
            Index(members.size() - 1);
    }

    void Remove(T& member) {
        if (T** place = Find(member)) {
            *place = nullptr;
            hasGaps = true;
        }
    }

    /// Valid until the next change.
    std::span<T* const> All() {
        if (hasGaps)
            Rebuild();
        return members;
    }

private:
    static constexpr std::uint32_t Unused = UINT32_MAX;
    static constexpr std::size_t FewestSlots = 16, SlotsPerMember = 3;

    std::size_t FirstSlot(const T* member) const {
        constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
        return (reinterpret_cast<std::uintptr_t>(member) * GoldenRatio >> 32) & (slots.size() - 1);
    }

    std::size_t NextSlot(std::size_t slot) const { return (slot + 1) & (slots.size() - 1); }

    T** Find(const T& member) {
        for (std::size_t slot = FirstSlot(&member); slots[slot] != Unused; slot = NextSlot(slot)) {
            if (members[slots[slot]] == &member)
                return &members[slots[slot]];
        }
        return nullptr;
    }

    void Index(std::size_t place) {
        std::size_t slot = FirstSlot(members[place]);
        while (slots[slot] != Unused && members[slots[slot]])
            slot = NextSlot(slot);
        slots[slot] = std::uint32_t(place);
    }

    void Rebuild() {
        std::erase(members, nullptr);
        hasGaps = false;

        slots.assign(std::bit_ceil(std::max(FewestSlots, SlotsPerMember * members.size())), Unused);
        for (std::size_t place = 0; place < members.size(); ++place)
            Index(place);
    }

    /// Null where one was removed.
    std::vector<T*> members;
    /// A hash table of places in `members`, at most half full. A search goes on past a slot that leads to a gap.
    std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(FewestSlots, Unused);
    bool hasGaps = false;
};

}  // namespace plinth::inline engine
