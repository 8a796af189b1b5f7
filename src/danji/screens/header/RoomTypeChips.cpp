/*
 * Holds the filter's logic apart from its widgets: the order of the chips, their selection and
 * their split into rows. Chips are known by their index in the sorted list, which does not change
 * after construction. An empty selection means that all types pass.
 */
#include "danji/screens/header/RoomTypeChips.h"

#include <algorithm>

namespace plinth::danji {

// Pads each run of digits to ten places: "59A" becomes "0000000059A" and "101A" becomes
// "0000000101A", which compare in numeric order. Longer runs stay as they are.
std::string PadNumbers(std::string_view name) {
    constexpr std::size_t PaddedLength = 10;
    constexpr std::string_view Digits = "0123456789";
    std::string key;
    while (!name.empty()) {
        const std::size_t digits = std::min(name.find_first_not_of(Digits), name.size());
        if (digits > 0 && digits < PaddedLength)
            key.append(PaddedLength - digits, '0');
        // A character that is no digit is taken singly, so each pass shortens the name and the
        // loop ends.
        const std::size_t taken = std::max<std::size_t>(digits, 1);
        key += name.substr(0, taken);
        name.remove_prefix(taken);
    }
    return key;
}

RoomTypeChoice::RoomTypeChoice(std::span<const RoomTypeData> roomTypes) {
    std::ranges::copy_if(roomTypes, std::back_inserter(chips),
                         [](const RoomTypeData& type) { return type.roomTypeId > 0 && !type.임대여부; });
    std::ranges::stable_sort(chips, {}, [](const RoomTypeData& type) { return PadNumbers(type.name); });
    Clear();
}

bool RoomTypeChoice::SelectAll() const {
    return std::ranges::count(selected, true) == 0;
}

std::vector<RoomTypeData> RoomTypeChoice::Enabled() const {
    if (SelectAll())
        return chips;

    std::vector<RoomTypeData> enabled;
    for (std::size_t i = 0; i < chips.size(); ++i)
        if (selected[i])
            enabled.push_back(chips[i]);
    return enabled;
}

std::string RoomTypeChoice::Name() const {
    if (SelectAll())
        return "전체";

    std::string names;
    for (const RoomTypeData& type : Enabled())
        names += "," + type.name;
    // Drops the leading comma. At least one name is there, as the empty selection has returned
    // above.
    return names.substr(1);
}

void RoomTypeChoice::Toggle(std::size_t chip) {
    selected.at(chip).flip();
    if (std::ranges::count(selected, false) == 0)
        Clear();
}

void RoomTypeChoice::Clear() {
    selected.assign(chips.size(), false);
}

std::vector<std::size_t> PackRows(std::span<const float> chipWidths, float allChipWidth, float rowWidth, float gap) {
    std::vector<std::size_t> counts{0};
    float used = allChipWidth + gap;
    for (const float width : chipWidths) {
        // In the top row the gap after the "all" chip is already in used, one more is added, and
        // the fit is strict. With an "all" chip of 50, a gap of 10, a row of 200 and three chips
        // of 60, the second needs 60 + 70 + 10 + 60 = 200 and wraps, giving {1, 2}.
        const bool fits = counts.size() == 1 ? used + gap + width < rowWidth : used + width <= rowWidth;
        if (!fits) {
            counts.push_back(0);
            used = 0;
        }
        ++counts.back();
        used += width + gap;
    }
    return counts;
}

}  // namespace plinth::danji
