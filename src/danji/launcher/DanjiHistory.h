#pragma once

#include <string>
#include <vector>

namespace plinth::danji {

/// What has been started from the standalone launcher, oldest first, kept in the preferences.
class DanjiHistory {
public:
    /// One start. `Name` only describes the other four.
    struct Item {
        std::string Name, Id, DongName, HoName, ItemType;
    };

    /// Stored text that is no list of items reads as an empty history.
    static DanjiHistory Load();

    const std::vector<Item>& Items() const { return items; }
    /// Appends and saves, unless the same start is there already.
    void Add(Item item);

private:
    void Save() const;

    std::vector<Item> items;
};

}  // namespace plinth::danji
