/*
 * Checks the choices and texts of the filter and header screens: room types, trade types, rows of
 * chips, price panels and the page a unit opens. Most are plain state objects or functions, tested
 * without a scene. A choice is changed by toggling positions, and its name, values and count are
 * then read back from it. The last test alone spawns an object, to see a label change on a real
 * component.
 */
#include "danji/DanjiScreens.h"
#include "danji/screens/UnitMenu.h"
#include "danji/screens/header/HeaderTexts.h"
#include "danji/screens/header/RoomTypeChips.h"
#include "danji/screens/hud/PanelChoice.h"
#include "danji/screens/hud/RoomTypeLabels.h"
#include "danji/screens/hud/TradeTypeChoice.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using namespace testing;

// The types share one title, 84 or 34, so header texts can be checked whichever type comes first.
RoomTypeData Type(int id, std::string name, bool rental = false) {
    RoomTypeData type;
    type.roomTypeId = id;
    type.name = std::move(name);
    type.roomTypeTitle = {.m2 = "84", .p = "34"};
    type.임대여부 = rental;
    return type;
}

std::vector<std::string> Names(std::span<const RoomTypeData> types) {
    std::vector<std::string> names;
    for (const RoomTypeData& type : types)
        names.push_back(type.name);
    return names;
}

// The list is unsorted on purpose and holds two entries that must not become chips: one with id 0
// and one for rent.
const std::vector RoomTypes{Type(1, "101A"), Type(2, "59A"), Type(0, "10"), Type(3, "39", true), Type(4, "84B")};

// As plain text "101A" would come before "59A". PadNumbers fills each run of digits to ten places,
// so that comparing text compares sizes; a run of eleven digits stays as it is.
TEST(RoomTypeChoice, OffersTheTypesForSaleInOrderOfSize) {
    EXPECT_THAT(Names(RoomTypeChoice(RoomTypes).Chips()), ElementsAre("59A", "84B", "101A"));
    EXPECT_EQ(PadNumbers("A2타입12345678901"), "A0000000002타입12345678901");
}

// Positions refer to the sorted chips, so 2 is 101A and 0 is 59A, and the name follows chip order,
// not the order of toggling. Selecting the last free chip clears the single marks and returns to
// the state for all, as does deselecting the last one.
TEST(RoomTypeChoice, ReturnsToAllWhenEveryChipOrNoneIsSelected) {
    RoomTypeChoice choice(RoomTypes);
    choice.Toggle(2);
    choice.Toggle(0);
    EXPECT_EQ(choice.Name(), "59A,101A");
    EXPECT_THAT(Names(choice.Enabled()), ElementsAre("59A", "101A"));

    choice.Toggle(1);
    EXPECT_EQ(choice.Name(), "전체");
    EXPECT_FALSE(choice.IsSelected(0));
    EXPECT_THAT(choice.Enabled(), SizeIs(3));

    choice.Toggle(1);
    choice.Toggle(1);
    EXPECT_TRUE(choice.SelectAll());
}

// In the top row 30 is already taken, and with three gaps of 10 the widths 20 and 19 come to 99 of
// 100, while 20 and 20 reach 100 and break. In a later row 60 + 10 + 30 fills exactly 100 and
// fits. A chip wider than the row still gets a row of its own.
TEST(PackRows, KeepsTheOrderAndStartsARowWhereAChipDoesNotFit) {
    const std::pair<std::vector<float>, std::vector<std::size_t>> cases[] = {
        {{}, {0}},
        {{20, 19}, {2}},
        {{20, 20}, {1, 1}},        // The top row must have room to spare,
        {{60, 30, 1}, {0, 2, 1}},  // while the others may be full.
        {{150, 150, 5}, {0, 1, 1, 1}},
    };
    for (const auto& [widths, rows] : cases)
        EXPECT_EQ(PackRows(widths, 30, 100, 10), rows) << PrintToString(widths);
}

// The first type gives the size shown and the others are just counted, so three types read as one
// and 2 more. The flag switches from m² to 평, and an empty selection gives no text at all.
TEST(HeaderTexts, CountHouseholdsAndTypes) {
    const std::span types = RoomTypes;
    EXPECT_EQ(AllTypesSubtitle(1234, 5), "<b>1,234세대</b>   <size=40>전체 5개 타입</size>");
    EXPECT_EQ(FilteredSubtitle(7, types.first(1), false), "<b>7세대</b>   <size=40>84m²타입</size>");
    EXPECT_EQ(FilteredSubtitle(7, types.first(3), true), "<b>7세대</b>   <size=40>34평외 2개 타입</size>");
    EXPECT_EQ(FilteredSubtitle(0, {}, true), "");
}

TEST(HeaderTexts, DescribeARoomWithDashesForWhatIsUnknown) {
    DanjiHoDetailData detail;
    detail.roomTypeTitle = {.m2 = "112", .p = "34"};
    detail.전용면적 = {.m2 = 84.97f, .p = "25"};
    detail.방수 = 3;
    // Three rooms are known but the bathrooms are not, so the pair shows a dash rather than half a
    // value.
    EXPECT_THAT(DescribeRoom(detail, false), FieldsAre("면적(공급/전용)", "112/84.97m²", "-", "-"));

    detail.욕실수 = 2;
    detail.현관구조 = "계단식";
    // This kind of unit changes the label of the first area from 공급 to 계약.
    detail.유형 = "주거용오피스텔";
    EXPECT_THAT(DescribeRoom(detail, true), FieldsAre("면적(계약/전용)", "34/25평", "3/2개", "계단식"));
}

// Positions 1 and 2 add up to 20 + 300 = 320, whichever was toggled first. With the third one
// added the choice becomes the state for all, with 321 listings.
TEST(TradeTypeChoice, NamesAndCountsWhatPasses) {
    constexpr TradeCounts Counts{1, 20, 300};
    TradeTypeChoice choice;
    choice.Toggle(2);
    choice.Toggle(1);
    EXPECT_EQ(choice.ConfirmText(Counts), "전세/월세 320개 매물보기");
    EXPECT_THAT(choice.Values(), ElementsAre("charter", "rental"));

    choice.Toggle(0);
    EXPECT_EQ(choice.Text(), "매물전체");
    EXPECT_EQ(choice.ConfirmText(Counts), "전체 321개 매물보기");
    EXPECT_EQ(choice.Values(), TranTypeAll);
}

// Market and public prices go together. The stage 입주2년내 is the one of these four that offers the
// presale price beside them.
TEST(PanelChoice, DependsOnHowFarTheComplexHasCome) {
    const std::tuple<std::string_view, bool, bool> cases[] = {
        {"입주2년후", true, false}, {"입주2년내", true, true}, {"입주예정", false, true}, {"청약중", false, true}};
    for (const auto& [serviceType, market, presale] : cases) {
        EXPECT_EQ(IsOffered(UnitPriceType::DanjiHoPrice, serviceType), market) << serviceType;
        EXPECT_EQ(IsOffered(UnitPriceType::DanjiHoPublicPrice, serviceType), market) << serviceType;
        EXPECT_EQ(IsOffered(UnitPriceType::DanjiHoPresalePrice, serviceType), presale) << serviceType;
    }
}

// One closed listing sends the unit to its detail page even if another has VR. Without a closed
// one, a single listing with VR is enough for the shorts page.
TEST(UnitMenu, OffersAListingsPageOnlyWhileNoneIsClosed) {
    ItemData plain, withVr, closed;
    withVr.hasVr = true;
    closed._statusType = ItemData::StatusType::Close;
    const std::pair<std::vector<const ItemData*>, UnitPage> cases[] = {{{}, UnitPage::Detail},
                                                                       {{&plain}, UnitPage::ListingWithoutVr},
                                                                       {{&plain, &withVr}, UnitPage::Shorts},
                                                                       {{&withVr, &closed}, UnitPage::Detail}};
    for (const auto& [listings, page] : cases)
        EXPECT_EQ(ChooseUnitPage(listings), page);
}

using RoomTypeLabels = EngineTest;

TEST_F(RoomTypeLabels, TheDetailButtonNamesItsUnitOnceItHasOne) {
    // Must come before Spawn, because the JSON refers to HoRoomTypeDetailButton by its name.
    RegisterScreenComponents();
    SceneObject& button = Spawn(R"({"Text": {}, "HoRoomTypeDetailButton": {}})");
    EXPECT_EQ(button.Require<Text>().GetText(), "자세히보기");

    button.Require<HoRoomTypeDetailButton>().UpdateHo("101");
    EXPECT_EQ(button.Require<Text>().GetText(), "101호 자세히보기");
}

}  // namespace
}  // namespace plinth::danji
