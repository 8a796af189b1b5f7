/*
 * Keeps a fixed table of sample complexes and lays each one out when it is first looked up, so
 * that listing the ids builds none of them.
 */
#include "sample/complexes/Complexes.h"

namespace plinth::sample {
namespace {

struct Entry {
    int id;
    void (*layOut)(Complex&);
    std::once_flag made;
    Complex complex;
};

// The table is static, so pointers into it stay good between calls.
std::span<Entry> Entries() {
    static Entry entries[] = {
        {1001, LayOutShowcase}, {1002, LayOutSmall},   {1003, LayOutSparse},
        {1004, LayOutOddities}, {1009, LayOutLargest},
    };
    return entries;
}

}  // namespace

std::vector<int> ComplexIds() {
    std::vector<int> all;
    std::ranges::transform(Entries(), std::back_inserter(all), &Entry::id);
    return all;
}

const Complex* FindComplex(int id) {
    const std::span<Entry> entries = Entries();
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    if (entry == entries.end())
        return nullptr;

    // Threads that ask for the same complex at once wait here until it is complete.
    std::call_once(entry->made, [&] {
        entry->complex.id = id;
        entry->layOut(entry->complex);
    });
    return &entry->complex;
}

}  // namespace plinth::sample
