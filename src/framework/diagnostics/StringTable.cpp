/*
 * Builds a lookup from keys to texts out of quoted, comma-separated lines whose first four fields
 * are group, key, weight and text. Each accepted line is stored under its key, and one that names
 * a group also competes for that group's name. The draw happens once, in the constructor, so a
 * group keeps the same text for the life of the table.
 */
#include "framework/diagnostics/StringTable.h"

#include "engine/Engine.h"
#include "engine/system/Random.h"
#include "engine/util/OrderedMap.h"
#include "framework/util/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline framework {

namespace {

struct Alternative {
    int weight;
    std::string_view text;
};

/// A comma separates fields when an even number of quotes follows it.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    // In "a","b,c" the first comma has two quotes ahead and splits the line, while the second has
    // one ahead and stays in the text.
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAhead;
        } else if (line[i] == ',' && quotesAhead % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string_view Unquote(std::string_view field) {
    if (field.size() < 2)
        throw std::runtime_error("A field of the string table lacks its quotes");
    return field.substr(1, field.size() - 2);
}

// Picks by share of the total weight. Weights 1 and 3 give running shares of 0.25 and 1, so a draw
// of 0.2 takes the first and 0.6 the second. A total of zero gives nothing, and the group then has
// no entry.
std::optional<std::string_view> Draw(std::vector<Alternative> group) {
    std::ranges::stable_sort(group, {}, &Alternative::weight);
    double total = 0, sum = 0;
    for (const Alternative& alternative : group)
        total += alternative.weight;

    const float draw = Random::Range(0.f, 1.f);
    for (const Alternative& alternative : group)
        if (sum += alternative.weight; total != 0 && sum / total >= draw)
            return alternative.text;
    return std::nullopt;
}

}  // namespace

StringTable::StringTable(std::span<const std::string> lines) {
    // Names and entries are views into the given lines, which is enough because Add copies what it
    // stores.
    OrderedMap<std::string_view, std::vector<Alternative>> groups;
    for (const std::string& line : lines) {
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.size() < 4)
            continue;
        const std::string_view key = Unquote(fields[1]);
        // Without an underscore the whole key is compared, so "$str" alone passes as well as
        // "$str_title".
        if (key.substr(0, key.find('_')) != "$str")
            continue;

        // A weight that is not a number counts as 0; the line can still be looked up by its own
        // key.
        const Alternative entry{ParseNumber<int>(Unquote(fields[2])).value_or(0), Unquote(fields[3])};
        Add(key, entry.text);
        if (const std::string_view group = Unquote(fields[0]); !group.empty())
            groups[group].push_back(entry);
    }

    // Group names share one map with the keys, so a group named like an existing key throws in
    // Add.
    for (const auto& [name, group] : groups)
        if (const auto text = Draw(group))
            Add(name, *text);
}

// An unknown key comes back as its own text, so a missing entry shows up where it is used.
std::string StringTable::GetStringByKey(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string(key) : found->second;
}

void StringTable::Add(std::string_view key, std::string_view text) {
    // A backslash followed by the letter n in the table becomes a real line break.
    if (!texts.emplace(key, ReplaceAll(text, "\\n", "\n")).second)
        throw std::runtime_error(fmt::format("The string table has \"{}\" twice", key));
}

std::string GetStringByKey(std::string_view key) {
    return Service<StringTable>().GetStringByKey(key);
}

}  // namespace plinth::inline framework
