#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plinth::inline engine {

/// A hash map that is walked in the order of insertion. Inserting moves its entries, as in a vector.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// Null when absent.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    bool Contains(const Key& key) const { return index.contains(key); }
    /// Throws `std::out_of_range` when absent.
    Value& At(const Key& key) { return entries[index.at(key)].second; }
    const Value& At(const Key& key) const { return entries[index.at(key)].second; }

    /// False, changing nothing, when the key is there already.
    bool Add(Key key, Value value) {
        if (!index.emplace(key, entries.size()).second)
            return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    Value& operator[](const Key& key) {
        if (!Contains(key))
            Add(key, Value{});
        return At(key);
    }
    void Clear() { *this = {}; }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t, Hash> index;
};

}  // namespace plinth::inline engine
