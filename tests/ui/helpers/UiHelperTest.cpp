/*
 * Checks the texts made for listings, the screen area in which tags may show, and the shared UI
 * state with its listeners. The text tests need no engine and use plain tables, while the area and
 * state tests run on the engine fixture because they touch the screen and the state behind
 * UiHelper.
 */
#include "ui/helpers/UiHelper.h"

#include "engine/system/Screen.h"
#include "tests/support/EngineTest.h"
#include "ui/helpers/UiState.h"

namespace plinth {
namespace {

using enum ItemData::TranType;
using enum ItemData::StatusType;

TEST(ListingTexts, AmountsAreCutToATenthOfTheirLargestUnit) {
    // Quantities count in units of 10,000 won. Below 10 the whole amount is written out, from
    // 1,000 the unit is 천 and from 10,000 it is 억. Tenths are cut, not rounded, so 12,999 gives
    // 1.2억, and a zero tenth is dropped.
    const std::pair<int, std::string_view> cases[] = {
        {-10, "-100,000"}, {0, "0"},         {9, "90,000"},   {10, "10"},        {999, "999"},
        {1'000, "1천"},    {9'999, "9.9천"}, {10'000, "1억"}, {12'999, "1.2억"}, {123'400, "12.3억"}};
    for (const auto& [quantity, text] : cases)
        EXPECT_EQ(UiHelper::ConvertQuantityToWonUnit(quantity), text);
}

TEST(ListingTexts, TitlesShowOnePriceOrTheOpenTradeTypes) {
    const ItemData sale{.deposit = 12'345};
    const ItemData rent{.deposit = 1'000, .rent = 50, ._tranType = Rental};
    const ItemData closed{.deposit = 5'000, ._tranType = Charter, ._statusType = Close};

    // A single item shows its type and price even when closed. Several items list just the types
    // of the open ones, ordered by type rather than by input and with repeats kept, so two closed
    // items give an empty title.
    const std::pair<std::vector<const ItemData*>, std::string_view> cases[] = {
        {{}, ""},
        {{&sale}, "매매 1.2억"},
        {{&rent}, "월세 1천/50"},
        {{&closed}, "전세 5천"},
        {{&rent, &closed, &sale, &sale}, "매매/매매/월세"},
        {{&closed, &closed}, ""}};
    for (const auto& [items, title] : cases)
        EXPECT_EQ(UiHelper::ItemTitle(items), title);

    // The flag drops the type name from a rent but not from a sale.
    EXPECT_EQ(UiHelper::ItemTitle(rent, true), "1천/50");
    EXPECT_EQ(UiHelper::ItemTitle(sale, true), "매매 1.2억");
    EXPECT_EQ(UiHelper::ConvertTradeTypeString(closed, true), "<s>전세</s>");
    // A value outside the enumerators gives an empty text.
    EXPECT_EQ(UiHelper::ConvertItemDataStatusTypeString(ItemData::StatusType(7)), "");
}

using UiHub = EngineTest;

TEST_F(UiHub, TheTagAreaFollowsTheScreenAndExcludesItsEdges) {
    // At a width of 1440 the area is the middle third, so x = 481 is inside while 480 and 960 are
    // not. Its upper edge lies between 1559 and 1561.
    Screen::Resize({1440, 2560});
    EXPECT_TRUE(UiHelper::ItemTag::InRect({481, 1559}));
    for (const Vec2& outside : {Vec2(480, 100), Vec2(960, 100), Vec2(720, 0), Vec2(720, 1561)})
        EXPECT_FALSE(UiHelper::ItemTag::InRect(outside));
}

TEST_F(UiHub, ListenersSeeTheNewValuesAndANewComplexResetsThem) {
    UiState& state = UiHelper::State();
    std::size_t seen = 0;
    // The size is stored only if AllRoomType is already false, so a final 2 shows that the state
    // is written before its listeners are called.
    state.OnChangeRoomType.Add([&](auto) { seen = state.AllRoomType ? 0 : state.EnableRoomTypes.size(); });
    state.RoomTypeFilterChange(std::vector<RoomTypeData>(2), false);
    state.ShowPyeong(true);
    EXPECT_EQ(seen, 2u);

    // Undoes both changes made above, the filter of two room types and the pyeong display; the
    // text picks the price type.
    state.Initialize(std::vector<RoomTypeData>(3), "청약마감");
    EXPECT_TRUE(state.AllRoomType && !state.Pyeong && state.EnableRoomTypes.size() == 3);
    EXPECT_EQ(state.PriceType, UnitPriceType::DanjiHoPresalePrice);
    state.Initialize({}, "입주2년후");
    EXPECT_EQ(state.PriceType, UnitPriceType::DanjiHoPrice);
}

}  // namespace
}  // namespace plinth
