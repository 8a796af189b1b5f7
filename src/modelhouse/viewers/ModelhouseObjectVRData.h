#pragma once

#include "engine/math/Color.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plinth::modelhouse {

/// The campaign's unit types as the type viewer shows them: their names, categories, colours and the floors at which
/// the view from their windows was photographed. Fixed; floors are texts because they go verbatim into addresses,
/// image names and labels.
struct ModelhouseObjectVRData {
    static const std::vector<std::string> RoomTypes;
    static const std::vector<std::string> TowerRoomTypes;
    static const std::vector<std::string> TerrasRoomTypes;

    /// "타워", "테라스", or empty for a type of neither list (compared exactly).
    static std::string_view GetCategory(std::string_view roomType);
    /// White for a type without a colour.
    static Color GetRoomTypeColor(std::string_view roomType);
    static int GetWindowViewFloorCount(std::string_view roomType);
    /// Empty for a type without photographs, whatever the index.
    static std::string GetWindowViewFloorString(std::string_view roomType, int index);
    /// Lowest first; null for a type without photographs.
    static const std::vector<std::string>* GetWindowViewFloors(std::string_view roomType);
};

}  // namespace plinth::modelhouse
