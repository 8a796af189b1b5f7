/*
 * Keeps listeners in the order they were added, with an index by owner beside them. Removal only
 * stamps a listener with a rising number, so a Snapshot can still hand out those removed after it
 * began. Compact erases the stamped ones once no snapshot is left.
 */
#include "engine/scene/ListenerList.h"

#include <algorithm>

namespace plinth::inline engine::detail {

namespace {

bool OwnerIsGone(const ListenerList::Listener& listener) {
    // A listener added without an owner has a null key and is never gone.
    return listener.key.owner && !listener.owner;
}

}  // namespace

ListenerList::Snapshot::Snapshot(std::shared_ptr<ListenerList> source)
    : list(std::move(source)), end(list->listeners.size()), takenAt(list->removals) {
    ++list->snapshots;
}

ListenerList::Snapshot::~Snapshot() {
    --list->snapshots;
    // Makes up for the sweeps that were put off while this snapshot was alive.
    list->Compact();
}

const ListenerList::Listener* ListenerList::Snapshot::Next() {
    while (next < end) {
        Listener& listener = list->listeners[next++];
        // With `takenAt` 4, a listener removed as number 5 is still returned and one removed as
        // number 3 is skipped. Present is the largest value, so it always passes.
        if (OwnerIsGone(listener))
            list->Drop(listener);
        else if (listener.removedAt > takenAt)
            return &listener;
    }
    return nullptr;
}

void ListenerList::Add(Listener listener) {
    byOwner.emplace(listener.key.owner, listeners.size());
    listeners.push_back(std::move(listener));
    Compact();
}

void ListenerList::Remove(const Key& key, bool last) {
    Listener* chosen = nullptr;
    for (auto [it, end] = byOwner.equal_range(key.owner); it != end; ++it) {
        Listener& listener = listeners[it->second];
        // Addresses within the vector give the order of adding, which the index by owner does not
        // promise. With `last` the highest match wins, otherwise the lowest.
        if (listener.removedAt == Present && listener.key == key && (!chosen || (&listener > chosen) == last))
            chosen = &listener;
    }
    if (chosen)
        Drop(*chosen);
    Compact();
}

void ListenerList::RemoveAll(const void* owner) {
    // Drop leaves the index alone, so the range stays valid; only Compact, after the loop,
    // rebuilds it.
    for (auto [it, end] = byOwner.equal_range(owner); it != end; ++it)
        Drop(listeners[it->second]);
    Compact();
}

void ListenerList::Clear() {
    for (Listener& listener : listeners)
        Drop(listener);
    Compact();
}

bool ListenerList::Contains(const Key& key) const {
    auto [begin, end] = byOwner.equal_range(key.owner);
    return std::any_of(begin, end, [&](const auto& entry) {
        return listeners[entry.second].removedAt == Present && listeners[entry.second].key == key;
    });
}

bool ListenerList::Empty() const {
    return std::ranges::none_of(listeners, [](const Listener& l) { return l.removedAt == Present && !OwnerIsGone(l); });
}

void ListenerList::Drop(Listener& listener) {
    if (listener.removedAt != Present)
        return;
    listener.removedAt = ++removals;
    ++dropped;
}

// Sweeps once half the list is waste or it has doubled, which keeps every operation amortised O(1).
void ListenerList::Compact() {
    // After a sweep that leaves 10, five dropped are kept and a sixth starts a sweep, as does
    // growing past 28. The limit on growth also catches listeners whose owners are gone but were
    // never counted as dropped.
    if (snapshots > 0 || (dropped * 2 <= listeners.size() && listeners.size() <= compactAt))
        return;

    std::erase_if(listeners, [](const Listener& l) { return l.removedAt != Present || OwnerIsGone(l); });
    // Erasing shifts the positions that the index holds.
    byOwner.clear();
    for (std::size_t i = 0; i < listeners.size(); ++i)
        byOwner.emplace(listeners[i].key.owner, i);
    dropped = 0;
    compactAt = listeners.size() * 2 + 8;
}

}  // namespace plinth::inline engine::detail
