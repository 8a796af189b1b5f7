#pragma once

#include "data/records/DanjiData.h"

#include <span>

namespace plinth::danji {

/// A key by which names sort as people expect: "59A" before "101A".
std::string PadNumbers(std::string_view name);

/// Which room types have a chip, in which order, and which of them are selected.
class RoomTypeChoice {
public:
    /// Rental types and those without an id get no chip.
    explicit RoomTypeChoice(std::span<const RoomTypeData> roomTypes);

    const std::vector<RoomTypeData>& Chips() const { return chips; }
    bool IsSelected(std::size_t chip) const { return selected.at(chip); }
    /// No chip is selected, and so nothing is filtered out.
    bool SelectAll() const;
    /// The room types that pass.
    std::vector<RoomTypeData> Enabled() const;
    /// "전체", or the names of the selected types.
    std::string Name() const;

    /// Selecting the last chip clears them all.
    void Toggle(std::size_t chip);
    void Clear();

private:
    std::vector<RoomTypeData> chips;
    std::vector<bool> selected;
};

/// How many chips go into each row. The first is the top row, which also holds the "all" chip and may get none; in
/// the others, a chip that is wider than `rowWidth` stands alone.
std::vector<std::size_t> PackRows(std::span<const float> chipWidths, float allChipWidth, float rowWidth, float gap);

}  // namespace plinth::danji
