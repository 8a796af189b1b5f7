/*
 * Answers questions about a unit type from fixed tables, matching its name exactly, case included.
 * An unknown type gives an empty text, white, zero or null rather than an error. The floor count
 * and floor text both go through GetWindowViewFloors, so they agree on which types have
 * photographs.
 */
#include "modelhouse/viewers/ModelhouseObjectVRData.h"

#include <algorithm>
#include <map>

namespace plinth::modelhouse {
namespace {

// Hex digits without the leading "#", which GetRoomTypeColor adds. std::less<> lets a string_view
// be looked up without building a string.
const std::map<std::string, std::string, std::less<>> RoomTypeColor = {
    {"63A", "379200"},  {"63B", "90BA77"},  {"92A", "D61B1B"},  {"92B", "F2B005"},
    {"104A", "3779A2"}, {"104B", "90BCE4"}, {"104C", "6633BB"}, {"104D", "A786DE"},
};

// A type missing here counts as having no photographs, as 63B does. The order within a list is the
// index that callers pass.
const std::map<std::string, std::vector<std::string>, std::less<>> WindowViewFloor = {
    {"63A", {"2", "5", "10", "15", "20", "25", "30", "35", "40"}},
    {"92A", {"2", "5", "10", "15", "20", "25", "30", "35"}},
    {"104D", {"1"}},
};

bool Holds(const std::vector<std::string>& list, std::string_view roomType) {
    return std::ranges::find(list, roomType) != list.end();
}

}  // namespace

// Holds the tower types followed by the terrace types. The three lists are written out separately,
// so a new type must go into this one and into its category's.
const std::vector<std::string> ModelhouseObjectVRData::RoomTypes = {"63A",  "63B",  "92A",  "92B",
                                                                    "104A", "104B", "104C", "104D"};
const std::vector<std::string> ModelhouseObjectVRData::TowerRoomTypes = {"63A", "63B", "92A", "92B"};
const std::vector<std::string> ModelhouseObjectVRData::TerrasRoomTypes = {"104A", "104B", "104C", "104D"};

std::string_view ModelhouseObjectVRData::GetCategory(std::string_view roomType) {
    if (Holds(TowerRoomTypes, roomType))
        return "타워";
    if (Holds(TerrasRoomTypes, roomType))
        return "테라스";
    return {};
}

Color ModelhouseObjectVRData::GetRoomTypeColor(std::string_view roomType) {
    const auto found = RoomTypeColor.find(roomType);
    if (found == RoomTypeColor.end())
        return colors::White;
    // For example, "63A" is parsed as "#379200". Digits that do not parse also give white.
    return Color::Parse("#" + found->second).value_or(colors::White);
}

int ModelhouseObjectVRData::GetWindowViewFloorCount(std::string_view roomType) {
    const auto* floors = GetWindowViewFloors(roomType);
    return floors ? int(floors->size()) : 0;
}

std::string ModelhouseObjectVRData::GetWindowViewFloorString(std::string_view roomType, int index) {
    const auto* floors = GetWindowViewFloors(roomType);
    // For "92A", which has eight floors, index 7 gives "35" and index 8 an empty text.
    if (!floors || index < 0 || index >= int(floors->size()))
        return {};
    return (*floors)[std::size_t(index)];
}

// The pointer leads into the constant table, so it stays valid while the program runs and the
// caller must not free it.
const std::vector<std::string>* ModelhouseObjectVRData::GetWindowViewFloors(std::string_view roomType) {
    const auto found = WindowViewFloor.find(roomType);
    return found == WindowViewFloor.end() ? nullptr : &found->second;
}

}  // namespace plinth::modelhouse
