/*
 * Tests the table of colours by room type id, as filled by GenerateRoomTypeColor from areas and a
 * palette. Up to seven types get a palette colour each; with more, types share the colour of their
 * size band and differ in brightness.
 */
#include "danji/buildings/DanjiRoomTypeHelper.h"

#include <gtest/gtest.h>

namespace plinth::danji {
namespace {

using DanjiRoomTypeHelper::GenerateRoomTypeColor;

std::array<Color, DanjiRoomTypeHelper::PaletteSize> Palette(float value) {
    std::array<Color, DanjiRoomTypeHelper::PaletteSize> palette;
    // Entry i has hue i / 10, so a hue found in a result names the palette entry it came from.
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = Color::FromHsv(float(i) / 10, 0.6f, value);
    return palette;
}

/// Their ids count from 0.
std::vector<RoomTypeData> TypesOfArea(const std::vector<float>& areas) {
    std::vector<RoomTypeData> types;
    for (float area : areas)
        types.push_back({.roomTypeId = int(types.size()), .공급면적 = {area}});
    return types;
}

TEST(RoomTypeColors, UpToSevenTakeAColourEachAndRentalsNone) {
    auto types = TypesOfArea(std::vector(8, 84.f));
    // Eight types less one rental leaves seven, just within the limit. The rental takes no palette
    // entry, so id 7 gets entry 6.
    types[1].임대여부 = true;

    const RoomTypeColors table = GenerateRoomTypeColor(types, Palette(0.8f));
    EXPECT_FALSE(table.contains(1));
    EXPECT_EQ(table.at(0), Palette(0.8f)[0]);
    EXPECT_EQ(table.at(7), Palette(0.8f)[6]);
}

TEST(RoomTypeColors, MoreShareTheColourOfTheirSizeInShades) {
    // Ids 0 to 7 fall into one band and id 8 into the one below, because 66.1 still counts as the
    // smaller size and 66.11 does not.
    const auto types = TypesOfArea({84, 84, 84, 84, 84, 84, 84, 66.11f, 66.1f, 9999});
    const RoomTypeColors table = GenerateRoomTypeColor(types, Palette(0.8f));

    // Even ids are brighter and odd ones darker, by 0.1 for the first pair and 0.0125 less for
    // each pair after: id 2 has 0.8 + 0.0875. Id 7 keeps the palette's own value.
    const std::pair<int, float> shades[] = {{7, 0.8f}, {0, 0.9f}, {1, 0.7f}, {2, 0.8875f}, {3, 0.7125f}, {6, 0.8625f}};
    for (auto [id, value] : shades)
        EXPECT_LT(Distance(table.at(id).Hsv(), Vec3(0.1f, 0.6f, value)), 1e-4f) << id;
    EXPECT_EQ(table.at(8), Palette(0.8f)[0]);
    // An area beyond the bands leaves the type without a colour.
    EXPECT_FALSE(table.contains(9));

    const Color overBright = GenerateRoomTypeColor(types, Palette(0.95f)).at(0);
    // 0.95 + 0.1 passes 1 and is not cut off; the saturation drops from 0.6 to 0.5 as well.
    EXPECT_LT(Distance(overBright.Hsv(), Vec3(0.1f, 0.5f, 1.05f)), 1e-4f);
}

}  // namespace
}  // namespace plinth::danji
