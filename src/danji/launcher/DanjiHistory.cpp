/*
 * Keeps a list of visited items in the preferences as a JSON array under one key. `Load` reads it
 * and tolerates damaged content, while `Add` appends an item and at once writes the whole list
 * back through `Save`. Both directions go through the `Members` table, so a field added there is
 * both stored and read.
 */
#include "danji/launcher/DanjiHistory.h"

#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/system/Preferences.h"

#include <algorithm>

namespace plinth::danji {

namespace {

using Item = DanjiHistory::Item;

constexpr const char* PreferenceKey = "danjiHistory";
// The keys are part of the stored format: after a renaming, older entries would load with that
// field empty.
constexpr std::pair<const char*, std::string Item::*> Members[] = {
    {"Name", &Item::Name},         {"Id", &Item::Id}, {"DongName", &Item::DongName}, {"HoName", &Item::HoName},
    {"ItemType", &Item::ItemType},
};

// The name is left out, so an item that differs only in `Name` counts as already present. The
// tuple refers to the item's own strings and must not outlive it.
auto Identity(const Item& item) {
    return std::tie(item.Id, item.DongName, item.HoName, item.ItemType);
}

}  // namespace

DanjiHistory DanjiHistory::Load() {
    DanjiHistory history;
    // Parsing without exceptions gives a value that is no array when the text is malformed, so the
    // history then starts empty.
    const Json stored = Json::parse(Service<Preferences>().GetString(PreferenceKey), nullptr, false);
    if (!stored.is_array())
        return history;

    for (const Json& entry : stored) {
        if (!entry.is_object())
            continue;
        // A missing member, or one that is not a string, stays empty; the rest of the entry is
        // still used.
        Item& item = history.items.emplace_back();
        for (const auto& [key, member] : Members)
            if (entry.contains(key) && entry[key].is_string())
                item.*member = entry[key].get<std::string>();
    }
    return history;
}

void DanjiHistory::Add(Item item) {
    // A repeated item keeps its old place and name, and nothing is written.
    if (std::ranges::any_of(items, [&](const Item& other) { return Identity(other) == Identity(item); }))
        return;
    items.push_back(std::move(item));
    Save();
}

void DanjiHistory::Save() const {
    Json stored = Json::array();
    for (const Item& item : items) {
        Json& entry = stored.emplace_back();
        for (const auto& [key, member] : Members)
            entry[key] = item.*member;
    }
    Service<Preferences>().SetString(PreferenceKey, stored.dump());
}

}  // namespace plinth::danji
