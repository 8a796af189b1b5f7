/*
 * Checks the lookup tables for unit types, above all what they answer for a type they do not hold.
 */
#include "modelhouse/viewers/ModelhouseObjectVRData.h"

#include <gtest/gtest.h>

namespace plinth::modelhouse {
namespace {

using Data = ModelhouseObjectVRData;

TEST(ObjectVRData, NamesCategoriesColoursAndFloorsOfTheTypes) {
    // The match respects case: "63a" finds no category, and neither does an empty name.
    const std::pair<std::string_view, std::string_view> categories[] = {
        {"104D", "테라스"}, {"92B", "타워"}, {"63a", ""}, {"", ""}};
    for (auto [type, category] : categories)
        EXPECT_EQ(Data::GetCategory(type), category) << type;

    EXPECT_EQ(Data::GetRoomTypeColor("92A"), Color::Hex(0xD61B1B));
    EXPECT_EQ(Data::GetRoomTypeColor("104C"), Color::Hex(0x6633BB));
    EXPECT_EQ(Data::GetRoomTypeColor("99Z"), colors::White);

    EXPECT_EQ(Data::GetWindowViewFloorCount("63A"), 9);
    EXPECT_EQ(Data::GetWindowViewFloorCount("92A"), 8);
    EXPECT_EQ(Data::GetWindowViewFloorCount("63B"), 0);
    // 63A has nine floors, so index 8 is the last one.
    EXPECT_EQ(Data::GetWindowViewFloorString("63A", 8), "40");
    // A type without floors gives an empty string even for a negative index.
    EXPECT_EQ(Data::GetWindowViewFloorString("63B", -1), "");
    // A type without floors gives null, so a caller must test the pointer before reading the list.
    EXPECT_EQ(Data::GetWindowViewFloors("104A"), nullptr);
    EXPECT_EQ(*Data::GetWindowViewFloors("104D"), std::vector<std::string>{"1"});
    EXPECT_EQ(Data::RoomTypes.size(), Data::TowerRoomTypes.size() + Data::TerrasRoomTypes.size());
}

}  // namespace
}  // namespace plinth::modelhouse
