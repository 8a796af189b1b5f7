/*
 * Checks three small rules of the scene: the day shown for a season, the listings that a filter
 * lets through, and the window that stands for a whole unit. All three are plain functions over
 * values.
 */
#include "danji/core/ListingFilter.h"
#include "danji/core/Seasons.h"
#include "danji/scene/WindowPoints.h"

#include <gtest/gtest.h>

namespace plinth::danji {
namespace {

// The cases sit on both sides of each change of season. Days count from 0, and day 334 returns to
// the preset of day 0.
TEST(Seasons, ADayStandsForItsSeasonsPresetDay) {
    const std::pair<int, int> cases[] = {{0, 15},    {59, 15},   {60, 105},  {151, 105}, {152, 196},
                                         {243, 196}, {244, 288}, {333, 288}, {334, 15}};
    for (auto [day, preset] : cases)
        EXPECT_EQ(DefaultDays(SeasonOfDay(day)), preset) << day;
}

TEST(ListingFilter, CountsOpenListingsThatPassEveryTest) {
    using enum ItemData::TranType;
    const ItemData items[] = {
        {.areaBuildingId = 1, .danjiRoomTypeId = 7, ._tranType = Trade},
        {.areaBuildingId = 1, .danjiRoomTypeId = 8, ._tranType = Rental},
        {.areaBuildingId = 2, .danjiRoomTypeId = 8, ._tranType = Trade},
        {.areaBuildingId = 1, ._tranType = Trade, ._statusType = ItemData::StatusType::Close},
    };
    // The closed listing drops out even without a filter, which leaves three of four.
    EXPECT_EQ(CountListings(items, {}), 3);
    EXPECT_EQ(CountListings(items, {.building = 1}), 2);
    EXPECT_EQ(CountListings(items, {.tradeTypes = {"trade"}, .roomTypes = {8}}), 1);
    // An empty list of trade types lets nothing through, unlike one that is not given.
    EXPECT_EQ(CountListings(items, {.tradeTypes = {}}), 0);
}

TEST(WindowPoints, TheMainWindowIsTheLivingRoomsOrElseTheFirst) {
    WindowPointsByLevel windows{{0, {{.Name = "kitchen"}}}, {1, {{.Name = "bedroom"}}}};
    EXPECT_EQ(MainWindow(windows)->Name, "kitchen");
    // A living room on a higher level goes before the first window of the lowest.
    windows[1].push_back({.Name = "living", .IsLivingRoom = true});
    EXPECT_EQ(MainWindow(windows)->Name, "living");
    EXPECT_FALSE(MainWindow({{0, {}}}));
}

}  // namespace
}  // namespace plinth::danji
