#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

/// The names by which the parts of an interior are known.
namespace plinth::danji::StaticAssetStrings {

using Name = std::string_view;

constexpr Name WallName = "Wall", EdgeTopName = "Edge_Top", EdgeBottomName = "Edge_Bottom";

// The lists of floors and roofs name the kinds of room in the same order.
constexpr std::array<Name, 5> FloorNames = {"Floor_Balcony", "Floor_Bathroom", "Floor_Gate", "Floor_Livingroom",
                                            "Floor_Room"};
constexpr std::array<Name, 5> FloorNamesV1 = {"floor_balcony", "floor_bath", "floor_gate", "floor_livingroom",
                                              "floor_room"};
constexpr std::array<Name, 5> RoofNames = {"Floor_Balcony_Roof", "Floor_Bathroom_Roof", "Floor_Gate_Roof",
                                           "Floor_Livingroom_Roof", "Floor_Room_Roof"};
constexpr Name GateFloorName = FloorNames[2], LivingRoomFloorName = FloorNames[3], RoomFloorName = FloorNames[4];

constexpr std::array<Name, 4> CombineTargetFurnitureNames = {"Island", "Red drawers", "Red cabinet",
                                                             "Red cabinet with basin"};
constexpr Name SofaName = "Sofa", TableName = "Table";
constexpr Name EnterDoorName = "현관문", OpenDoorName = "열린 문";

inline bool IsOneOf(std::span<const Name> names, Name name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace plinth::danji::StaticAssetStrings
