/*
 * Gives each distinct name an index, counted up from 0, in one shared table that never drops a
 * name.
 */
#include "engine/render/PropertyId.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace plinth::inline engine {
namespace {

struct NameTable {
    std::mutex mutex;
    // A deque does not move its strings as it grows, so the views in indices and the references
    // from Name stay valid.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, std::size_t> indices;
};

// Built on first use, so constants made during static initialisation find it ready.
NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Table();
    const std::lock_guard lock(table.mutex);

    if (const auto found = table.indices.find(name); found != table.indices.end()) {
        index = found->second;
    } else {
        index = table.names.size();
        table.indices.emplace(table.names.emplace_back(name), index);
    }
}

const std::string& PropertyId::Name() const {
    const std::lock_guard lock(Table().mutex);
    return Table().names[index];
}

}  // namespace plinth::inline engine
