/*
 * Checks a pager that shows a long list of items through a few reused cells. Each test opens one
 * with Open, moves it by a jump, a timed scroll or a finger, and lets frames run until it settles.
 * It then compares two things: the cells that are active, each with its item and position, and the
 * items announced through itemSelected, which gather in the fixture. A position is a share of the
 * pager, 0.5 being the centre, so an item lies at 0.5 + (index - scroll position) * interval.
 */
#include "engine/canvas/widgets/Pager.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;
using Items = std::vector<std::pair<int, float>>;

class PagerTest : public CanvasTest {
protected:
    /// A pager across the screen, 600 high, with `count` items of plain cells.
    Pager& Open(int count, float interval, bool loop = false) {
        // The cell in the asset is an inactive template. The listener is added after loading, so
        // anything selected during Show is not recorded.
        Show(fmt::format(R"({{"name": "Pager", "RectTransform": {{"anchor": "centerBar", "height": 600}},
                              "Pager": {{"cell": "Cell", "itemCount": {}, "cellInterval": {}, "loop": {}}},
                              "children": [{{"name": "Cell", "active": false, "Panel": {{}}, "PagerCell": {{}}}}]}})",
                         count, interval, loop));
        Pager& pager = Get<Pager>("Pager");
        pager.itemSelected.Add([this](int index) { selected.push_back(index); });
        return pager;
    }

    /// The items that are shown, with their positions.
    Items Shown() {
        // Cells stay in the pager when no item needs them, so only active ones count. Their order
        // is that of reuse, not of the items, which is why results with several cells are compared
        // unordered.
        Items shown;
        for (const Ref<PagerCell>& cell : Get<Pager>("Pager").Cells()) {
            if (cell->Object().ActiveInHierarchy())
                shown.emplace_back(cell->Index(), cell->Position());
        }
        return shown;
    }

    // Drags in four equal moves and then rests for `stillFrames` before lifting. The rest decides
    // the outcome: without it the finger still has speed when it lifts.
    void Hold(Vec2 from, Vec2 to, int stillFrames) {
        Finger(TouchPhase::Began, from);
        for (float share : {0.25f, 0.5f, 0.75f, 1.f})
            Finger(TouchPhase::Moved, Lerp(from, to, share));
        RunFrames(stillFrames);
        Finger(TouchPhase::Ended, to);
    }

    std::vector<int> selected;
    const Vec2 middle{540, 960};
};

TEST_F(PagerTest, TheCentredItemSitsAtOneHalfWithItsNeighboursAnIntervalAway) {
    Pager& pager = Open(5, 0.25f);
    pager.JumpTo(2);
    RunFrames();
    EXPECT_THAT(Shown(), UnorderedElementsAreArray(Items{{0, 0.f}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}, {4, 1.f}}));

    // Items 3 and 4 would lie at 1.25 and 1.5, beyond the edge, so their cells are put away.
    pager.JumpTo(0);
    RunFrames();
    EXPECT_THAT(Shown(), UnorderedElementsAreArray(Items{{0, 0.5f}, {1, 0.75f}, {2, 1.f}}));
    // A plain cell lies a pager's width from each neighbour.
    EXPECT_NEAR(RectOf("Pager/Cell1").Center().x, middle.x + 1080, 0.01);
}

TEST_F(PagerTest, AJumpSettlesOnTheNearestItemWithinTheItemsOrRoundTheLoop) {
    struct Case {
        int count;
        bool loop;
        float jump;
        int item;
    };
    // A tie goes to the higher item: 1.5 settles on 2, and -0.5 on 0 rather than -1. Without a
    // loop the result is held within the items, so 7 of 3 gives 2. With one it wraps: -1.2 rounds
    // to -1, which is item 2 of 3, and 1.5 of 2 rounds to 2, which is item 0.
    const Case cases[] = {
        {3, false, -0.5f, 0}, {3, true, -0.5f, 0}, {2, true, 1.5f, 0}, {3, false, 1.5f, 2},
        {3, false, 7, 2},     {3, true, -1.2f, 2}, {4, true, 5.2f, 1}, {4, false, 1.4f, 1},
    };
    for (const auto [count, loop, jump, item] : cases) {
        Pager& pager = Open(count, 0.5f, loop);
        pager.JumpTo(jump);
        RunSeconds(1);
        EXPECT_THAT(selected, ElementsAre(item)) << count << " " << loop << " " << jump;
        // Exact equality: after settling the position is the item's own number, already wrapped
        // into the range, not merely close to it.
        EXPECT_EQ(pager.ScrollPosition(), float(item)) << jump;
        EXPECT_FALSE(pager.IsMoving());
        // The pager is removed and the record emptied so that the next case starts with neither.
        DestroyImmediate(screen);
        selected.clear();
    }
}

TEST_F(PagerTest, AScrollArrivesAtItsTimeAndIsSelectedOnce) {
    Pager& pager = Open(5, 0.5f);
    pager.ScrollTo(3, 0.4f);
    RunSeconds(0.3);
    // The scroll slows towards its end. At three quarters of the time an even pace would have
    // reached only 2.25.
    EXPECT_GT(pager.ScrollPosition(), 2.5f);
    EXPECT_LT(pager.ScrollPosition(), 3);
    EXPECT_THAT(selected, ElementsAre());
    RunSeconds(0.1);
    RunFrames();
    EXPECT_EQ(pager.ScrollPosition(), 3);
    RunSeconds(1);
    EXPECT_THAT(selected, ElementsAre(3));

    // The target is held to the last item, and a scroll that takes no time selects within the
    // call, before any frame.
    pager.ScrollTo(99, 0);
    EXPECT_THAT(selected, ElementsAre(3, 4));
}

TEST_F(PagerTest, ALoopScrollsTheShorterWayRound) {
    Pager& pager = Open(5, 0.5f, true);
    // From 0 to 4 of 5 is one step back instead of four forward, so the position passes below 0 on
    // the way. The item reported afterwards is wrapped back to 4.
    pager.ScrollTo(4, 0.4f);
    RunSeconds(0.2);
    EXPECT_LT(pager.ScrollPosition(), 0);
    RunSeconds(1);
    EXPECT_EQ(pager.CurrentIndex(), 4);
    EXPECT_THAT(Shown(), UnorderedElementsAreArray(Items{{3, 0.f}, {4, 0.5f}, {0, 1.f}}));
}

TEST_F(PagerTest, ADragSnapsToTheNearestItemAndAFlickToTheNext) {
    const std::pair<int, int> cases[] = {{12, 0}, {0, 1}};
    for (auto [stillFrames, item] : cases) {
        Pager& pager = Open(5, 0.5f);
        // 300 of 1080 pixels is 0.28 of an item, less than half. After 12 still frames it falls
        // back to 0, while a finger lifted at once carries it on to 1.
        Hold(middle, middle - Vec2(300, 0), stillFrames);
        EXPECT_TRUE(pager.IsMoving());
        RunSeconds(1);
        EXPECT_THAT(selected, ElementsAre(item)) << stillFrames;
        EXPECT_EQ(pager.ScrollPosition(), float(item));
        DestroyImmediate(screen);
        selected.clear();
    }
}

TEST_F(PagerTest, AFewCellsServeAnyNumberOfItems) {
    Pager& pager = Open(40, 0.5f);
    const std::size_t children = screen->Require("Pager").Children().size();
    // Steps of 3 share no visible item with the step before, as only one neighbour shows on each
    // side. Every cell must therefore take a new item, and a stale one would show as a wrong
    // position.
    for (int item = 0; item < 40; item += 3) {
        pager.ScrollTo(item, 0.1f);
        RunSeconds(0.2);
        for (const auto& [index, position] : Shown())
            EXPECT_FLOAT_EQ(position, 0.5f + (index - item) * 0.5f) << item;
    }
    EXPECT_EQ(screen->Require("Pager").Children().size(), children);
    // An interval of 0.5 leaves room for positions 0, 0.5 and 1, hence three cells for 40 items.
    EXPECT_EQ(pager.Cells().size(), 3u);

    // The pager stood at item 39, so the smaller count must pull it back to the new last item.
    pager.SetItemCount(2);
    RunFrames();
    EXPECT_EQ(pager.CurrentIndex(), 1);
    EXPECT_THAT(Shown(), UnorderedElementsAreArray(Items{{0, 0.f}, {1, 0.5f}}));
    pager.SetItemCount(0);
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(PagerTest, NoIntervalAndNoNegativeCountAreTaken) {
    Pager& pager = Open(3, 0);
    // A bad interval in an asset is reported as an error and the pager still loads, while a bad
    // count from code throws and leaves the old count in place.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cellInterval must be above 0")));
    EXPECT_THROW(pager.SetItemCount(-1), std::invalid_argument);
    EXPECT_EQ(pager.ItemCount(), 3);
}

}  // namespace
}  // namespace plinth
