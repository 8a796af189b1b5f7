/*
 * Tests the ways of keeping tag cards from covering one another, and the text on a tag. The layout
 * functions move cards in place through the pointers in Items, so a test calls one and then reads
 * Position() from the same cards. Expected places follow from a card's size of 208 by 60.
 */
#include "danji/buildings/tags/ItemInfoTag.h"
#include "danji/buildings/tags/TagCollisionController.h"
#include "data/records/DanjiData.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using namespace TagCollisionController;
using testing::ElementsAre;

constexpr float Top = 600;

/// Cards of 416 by 120 units at half scale, for panels at these screen points.
struct Cards {
    Cards(std::initializer_list<Vec2> anchors) {
        for (const Vec2& at : anchors)
            cards.push_back({.anchor = {at, 50}, .height = at.y, .home = at, .size = {208, 60}, .scale = 0.5f});
        // A second loop, because adding to the vector may move the cards and leave earlier
        // pointers dangling. For the same reason a copy of Cards would still point into the
        // original.
        for (TagCollisionItem& card : cards)
            items.push_back(&card);
    }

    std::vector<TagCollisionItem> cards;
    Items items;
};

TEST(TagCollision, StacksCardsByHeightAroundTheMostCentral) {
    Cards column{{400, 340}, {380, 310}, {360, 250}, {380, 280}};
    // A leftover from an earlier layout: card 1 must end at its home of (380, 310), so old offsets
    // are cleared.
    column.cards[1].offset = {5, 5};
    const Items& items = column.items;

    // The call also moves the cards, and the positions below depend on it. The result starts with
    // the most central card.
    EXPECT_THAT(UpdateTagsByUpAndDown(items, true, Top), ElementsAre(items[1], items[3], items[0], items[2]));
    // Neighbours stand 60.5 apart, the card's height and a gap of 0.5, and take the central card's
    // x of 380.
    EXPECT_EQ(items[0]->Position(), Vec2(380, 370.5));
    EXPECT_EQ(items[1]->Position(), Vec2(380, 310));
    EXPECT_EQ(items[3]->Position(), Vec2(380, 249.5));
    EXPECT_EQ(items[2]->Position(), Vec2(380, 189));
}

TEST(TagCollision, ACardThatWouldLeaveTheBandStepsAside) {
    for (const bool isRight : {false, true}) {
        const Cards column{{300, 570}, {300, 580}};
        UpdateTagsByUpAndDown(column.items, isRight, Top);
        EXPECT_NEAR(column.items[1]->Position().x, isRight ? 310.6f : 289.4f, 0.1f);
        // Straight above a card at 570 it would stand at 630.5. Instead it goes 10.6 to the chosen
        // side and ends lower, at 623.
        EXPECT_NEAR(column.items[1]->Position().y, 623, 0.1f);
    }
}

TEST(TagCollision, LinesCardsUpInColumnsByTheirPanels) {
    const Cards row{{400, 300}, {100, 500}, {420, 250}};
    LineUpTags(row.items, {{0, 100}, {540, 700}});
    // The two columns meet at the middle of the area, so their centres lie half a card, 104, from
    // 270. The lowest card stands half its height above the bottom: 100 + 30.
    EXPECT_EQ(row.items[1]->Position(), Vec2(166, 130));
    EXPECT_EQ(row.items[2]->Position(), Vec2(374, 130));
    // The second card in the column stands directly on the first, 60 higher.
    EXPECT_EQ(row.items[0]->Position(), Vec2(374, 190));

    row.items[2]->anchor.y = 200;
    LineUpTags(row.items, {{0, 100}, {540, 700}});
    // Lowering one panel sends the other card of the column to the top of the area, at 700 - 30.
    EXPECT_EQ(row.items[0]->Position(), Vec2(374, 670));
}

TEST(TagCollision, CardsNeedLiningUpOnlyOverAnotherOrPastTheScreen) {
    const Rect screen{{0, 0}, {540, 960}};
    // Cards clear each other when 208 apart across or 60 apart in height. In the second case the
    // last card is 100 and 30 from the first; in the third 500 + 104 passes 540, and in the fourth
    // 20 - 30 falls below 0.
    const struct {
        std::initializer_list<Vec2> anchors;
        bool fault;
    } cases[] = {
        {{{150, 300}, {390, 300}, {150, 400}}, false},
        {{{150, 300}, {390, 300}, {250, 330}}, true},
        {{{150, 300}, {500, 600}}, true},
        {{{150, 20}}, true},
        {{}, false},
    };
    for (const auto& [anchors, fault] : cases)
        EXPECT_EQ(CoverOrLeave(Cards(anchors).items, screen), fault) << anchors.begin()->x;
}

TEST(TagCollision, TheMostCentralCardStaysBesideItsPanel) {
    // Cards stand to the right of their panels; the middle one is not sent to a column clear of the panels.
    Cards column{{300, 300}, {320, 250}, {0, 350}};
    // Cards starts with home on the anchor; here they differ, and the first card must stay at its
    // home of 420.
    for (TagCollisionItem& card : column.cards)
        card.home.x += 120;
    UpdateTagsByUpAndDown(column.items, true, Top);
    EXPECT_EQ(column.items[0]->Position(), Vec2(420, 300));
}

TEST(TagCollision, CardsClimbUntilAllAreClear) {
    const Cards heap{{300, 300}, {300, 300}, {320, 290}, {900, 300}, {300, -40}, {300, -40}};
    UpdateTagsByDefault(heap.items);

    for (const TagCollisionItem* a : heap.items)
        for (const TagCollisionItem* b : heap.items)
            EXPECT_TRUE(a == b || !a->Intersects(*b));
    // The card at x = 900 touches no other and must not be moved.
    EXPECT_EQ(heap.items[3]->offset, Vec2(0));
}

TEST(TagCollision, ClimbingEndsWhenAMoveChangesNothing) {
    Cards heap{{300, 300}, {300, 300}};
    // A card without size gains nothing from climbing. If the loop waited for it to come clear,
    // this test would hang instead of failing.
    heap.cards[1].scale = 0;
    UpdateTagsByDefault(heap.items);
    EXPECT_EQ(heap.items[1]->Position(), Vec2(300, 300));
}

TEST(ItemInfoTag, NamesTheUnitAndItsArea) {
    RoomTypeData type{.roomTypeTitle = {"112A", "34A"}, .전용면적 = {84.97f, "25.7"}};
    // The flag picks metres or 평 for both the title and the area. Areas are cut and not rounded:
    // 84.97 shows as 84 and 25.7 as 25.
    EXPECT_EQ(ItemInfoText("1203호", &type, false), "1203호 | 112A/84m²");
    EXPECT_EQ(ItemInfoText("1203호", &type, true), "1203호 | 34A/25평");
    EXPECT_EQ(ItemInfoText("1203호", nullptr, true), "1203호");

    // An area that does not begin with a number is shown as it is written.
    type.전용면적.p = "약 25";
    EXPECT_EQ(ItemInfoText("1203호", &type, true), "1203호 | 34A/약 25평");
}

}  // namespace
}  // namespace plinth::danji
