/*
 * Finds a key by its name in a table whose positions are the values of the enumeration.
 */
#include "engine/input/Key.h"

#include <strings.h>

namespace plinth::inline engine {
namespace {

// Keep in the order of Key, since KeyNamed casts the index; the assertion below checks only the
// count.
constexpr std::string_view Names[] = {
    "Escape",    "Return", "Backspace", "Delete",    "Tab",         "Space",  "LeftArrow", "RightArrow", "UpArrow",
    "DownArrow", "Home",   "End",       "LeftShift", "LeftControl", "Equals", "Minus",     "BackQuote",
};
static_assert(std::size(Names) == KeyCount);

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    for (int key = 0; key < KeyCount; key++)
        if (Names[key].size() == name.size() && strncasecmp(Names[key].data(), name.data(), name.size()) == 0)
            return static_cast<Key>(key);
    return std::nullopt;
}

}  // namespace plinth::inline engine
