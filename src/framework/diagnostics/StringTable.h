#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace plinth::inline framework {

/// The texts of screens and tags, by key. `Service<StringTable>()` is the one in use.
class StringTable {
public:
    StringTable() = default;
    /// Reads lines of four quoted fields: group, key, weight and text. Each group's name becomes the key of one of its
    /// texts, drawn by weight. Throws `std::runtime_error` for a duplicate key or a field too short for its quotes.
    explicit StringTable(std::span<const std::string> lines);

    /// The key itself when there is no such text. The two characters \n become a line break.
    std::string GetStringByKey(std::string_view key) const;
    bool Empty() const { return texts.empty(); }

private:
    void Add(std::string_view key, std::string_view text);

    std::map<std::string, std::string, std::less<>> texts;
};

/// The text of `key` in the table in use.
std::string GetStringByKey(std::string_view key);

}  // namespace plinth::inline framework
