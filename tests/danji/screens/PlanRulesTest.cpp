/*
 * Checks the texts and geometry of the plan, price and sun screens. Prices, camera sizes,
 * headings, callout shifts and clock labels are each worked out by a function from plain values,
 * so every test is a small table of inputs and results.
 */
#include "danji/screens/plan/PlanGeometry.h"
#include "danji/screens/plan/PriceTexts.h"
#include "danji/screens/sun/ClockTexts.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using testing::_;
using testing::FieldsAre;

// Amounts are cut, not rounded: 98,500 is 9.85억 and reads 9.8. A price of zero and a missing one
// give the same text, and the last field tells whether there is a price to show.
TEST(PriceTexts, AMarketPriceIsCutToTenthsAndMayBeMissing) {
    const std::pair<std::optional<TranTypePrice>, std::string> cases[] = {{{{98'500}}, "헤스타라시세 매매 9.8억"},
                                                                          {{{2'500}}, "헤스타라시세 매매 2.5천"},
                                                                          {TranTypePrice{0}, "정보없음"},
                                                                          {std::nullopt, "정보없음"}};
    for (const auto& [trade, title] : cases) {
        const DanjiHoPrice price{.trade = trade};
        EXPECT_THAT(DescribeMarketPrice(&price), FieldsAre(title, _, title != "정보없음"));
    }
    EXPECT_THAT(DescribeMarketPrice(nullptr), FieldsAre("정보없음", _, false));
}

TEST(PriceTexts, APresalePriceFallsBackOnItsRoomTypes) {
    const auto describe = [](int own, int average) {
        const DanjiHoPresalePrice price{.hoPrice = own, .roomTypePrice = average};
        return DescribePresalePrice(&price, "301호");
    };
    // The unit's own price makes the title and the average goes into the sentence, where 5.05 is
    // cut to 5 without a decimal.
    EXPECT_THAT(describe(52'000, 50'500),
                FieldsAre("분양가 5.2억", "301호와 같은 타입의 평균 분양가는 5억입니다.", true));
    // Without a price of its own, the unit shows its type's average as the title, and the sentence
    // says why.
    EXPECT_THAT(describe(0, 45'000),
                FieldsAre("분양가 4.5억", testing::StartsWith("301호 분양가 정보를 확인할 수 없어서"), true));
    EXPECT_THAT(describe(0, 0), FieldsAre("정보없음", _, false));
    EXPECT_THAT(DescribePresalePrice(nullptr, "301호"), FieldsAre("정보없음", "", false));
}

TEST(PlanGeometry, TheProjectionHoldsTheLongerSideAndNeedsAnArea) {
    const auto sizeFor = [](Vec3 size, float aspect) {
        return CameraProjectionSize(Bounds::FromCenter({}, size), aspect);
    };
    // The size is half of what must fit. Depth 8 needs 4, but width 6 on a view half as wide as it
    // is high needs 3 / 0.5 = 6, so the larger wins. Height plays no part.
    EXPECT_EQ(sizeFor({10, 3, 5}, 1), 5);
    EXPECT_EQ(sizeFor({4, 3, 8}, 1), 4);
    EXPECT_EQ(sizeFor({6, 3, 8}, 0.5f), 6);
    EXPECT_EQ(sizeFor({}, 1), std::nullopt);
}

// The vertical part of a direction is ignored. North may come out as 180 or -180, hence the
// absolute value.
TEST(PlanGeometry, HeadingsCountFromSouthTowardsEast) {
    EXPECT_NEAR(HeadingOnPlan({0, -1, -1}), 0, 0.1f);
    EXPECT_NEAR(HeadingOnPlan({1, 0.5f, 0}), 90, 0.1f);
    EXPECT_NEAR(std::abs(HeadingOnPlan({0, 0, 1})), 180, 0.1f);
}

// A callout that crosses an edge stops 10 inside it: -30 + 40 = 10 on the left, and 400 + 200 - 70
// = 530 of 540 on the right. One that just touches the edge, such as 340 + 200, stays put.
TEST(PlanGeometry, ACalloutOverAnEdgeEndsJustInside) {
    for (const auto& [left, shift] : {std::pair{-30.f, 40.f}, {0, 0}, {340, 0}, {400, -70}})
        EXPECT_EQ(ShiftOntoScreen(Rect::FromSize({left, 0}, {200, 40}), 540), shift) << left;
}

// Hour 24 wraps to the start of the day, and noon keeps 12 instead of becoming 0.
TEST(ClockTexts, MidnightIsZeroAndNoonIsTwelve) {
    const std::tuple<int, int, const char*> cases[] = {{0, 5, "AM 00 : 05"},   {11, 59, "AM 11 : 59"},
                                                       {12, 30, "PM 12 : 30"}, {13, 7, "PM 01 : 07"},
                                                       {23, 59, "PM 11 : 59"}, {24, 0, "AM 00 : 00"}};
    for (const auto& [hours, minutes, label] : cases)
        EXPECT_EQ(ClockTexts::Of(hours, minutes).Label(), label);
}

}  // namespace
}  // namespace plinth::danji
