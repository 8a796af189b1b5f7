#pragma once

#include "data/records/DanjiData.h"
#include "engine/math/Color.h"

#include <span>
#include <unordered_map>

namespace plinth::danji {

/// By room type id. Rental types have no entry.
using RoomTypeColors = std::unordered_map<int, Color>;

/// The colour in which facades, units and chips show each room type.
namespace DanjiRoomTypeHelper {

/// One for each band of supply areas.
constexpr std::size_t PaletteSize = 7;

/// Up to seven room types take a colour each. More are grouped by size, and told apart within a group by brightness.
RoomTypeColors GenerateRoomTypeColor(std::span<const RoomTypeData> roomTypes,
                                     std::span<const Color, PaletteSize> palette);

/// The table of the complex on screen.
RoomTypeColors& Colors();
/// White for a room type that is not in that table.
Color ColorOf(int roomTypeId);

}  // namespace DanjiRoomTypeHelper

}  // namespace plinth::danji
