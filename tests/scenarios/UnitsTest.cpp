/*
 * Checks how the units of a building are labelled, coloured and marked as listings, by comparing
 * what the renderers show with the geometry and data they hold. Tests launch a sample complex,
 * reach the building or complex view, and then find renderers through All and OfUnit. Several
 * recompute the expected choice from panels, camera and physics rather than naming one, so they
 * hold for whatever angle the camera has. Filters are set directly in the shared UI state, without
 * going through the filter's controls.
 */
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRoomTypeHelper.h"
#include "danji/buildings/tags/ItemInfoTag.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/DanjiItemHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/core/catalogue/UnitAssets.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "framework/util/DanjiLayer.h"
#include "tests/scenarios/Viewer.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {
namespace {

using namespace testing;

// Inactive objects are skipped by default, so the size of the result tells how many are on show.
template <class T>
std::vector<Ref<T>> All(Inactive inactive = Inactive::Skip) {
    return Service<Scenes>().FindComponents<T>(inactive);
}

/// The one on the unit of 101동 with that number.
template <class T>
T& OfUnit(std::string_view number) {
    // Units hidden by a filter or a view are found as well, which lets a test ask for their state.
    for (const Ref<T>& unit : All<T>(Inactive::Include))
        if (unit->Data().meta.동 == "101동" && unit->Data().meta.호 == number)
            return *unit;
    throw MissingReference(std::string(number));
}

class Units : public Viewer {
protected:
    void OpenFirstBuilding(std::string danjiId, std::string dongId = "101동") {
        Launch({.danjiId = std::move(danjiId), .options = {{"dong_id", std::move(dongId)}}});
        WaitFor(DanjiCameraState::DongView);
        // The camera's state comes before the labels; a price on show tells that they have been
        // built.
        WaitText("억");
        Seconds(1);
    }

    static void FilterTradeTypes(const std::vector<std::string>& types) {
        UiHelper::State().TradeTypeFilterChange("", types, true);
    }
};

TEST_F(Units, EachShowsOnePanelOnAFreeWallThatFacesTheCamera) {
    OpenFirstBuilding("1001");
    WaitText("8.5억");
    EXPECT_THAT(VisibleTexts(), Contains("302호").Times(1));

    const auto& unit = OfUnit<DanjiHoRenderer>("302호");
    // Points from 302호 to the unit beside it. A panel on the wall they share would have its normal
    // close to this direction, at an angle near 0, so more than 45 degrees rules that wall out.
    const Vec3 toNeighbour = OfUnit<DanjiHoRenderer>("303호").Center() - unit.Center();
    for (const DanjiHoPanel& panel : unit.HoPanels())
        EXPECT_GT(Angle(panel.normal, toNeighbour), 45) << "on the party wall";

    const Vec3 front = unit.TargetHoPanel()->normal;
    // While the camera turns, the unit may have no panel to show, hence the null check. Over 170
    // degrees from the first normal means the opposite facade.
    const auto showsBack = [&] { return unit.TargetHoPanel() && Angle(unit.TargetHoPanel()->normal, front) > 170; };
    // Stops as soon as the back is shown; 30 drags are the limit, after which the expectation
    // below fails.
    for (int drags = 0; drags < 30 && !showsBack(); ++drags)
        Drive().Drag({60, 300}, {480, 300});
    EXPECT_TRUE(showsBack());
}

TEST_F(Units, ALabelTakesTheStraightestFacadeThatNoOtherUnitHides) {
    OpenFirstBuilding("1001", "107동");
    const auto& camera = *All<DanjiHoRenderer>().front()->Services().camera;
    // Where every facade of a unit toward the camera is hidden, it shows none.
    const auto passedOverHidden = [&]() -> int {
        // The height is taken out of the direction, so that looking down on the building doesn't
        // affect which wall counts as straightest.
        const Vec3 eye = camera.Position(), forward = WithY(camera.Forward(), 0);
        int count = 0;
        for (const Ref<DanjiHoRenderer>& unit : All<DanjiHoRenderer>()) {
            if (unit->Data().meta.동 != "107동")
                continue;
            const std::string& number = unit->Data().meta.호;
            std::vector<const DanjiHoPanel*> toward, free;
            for (const DanjiHoPanel& panel : unit->HoPanels()) {
                if (!panel.Faces(eye - panel.Position))
                    continue;
                toward.push_back(&panel);
                // Tests against the layer of the units alone: a panel is free if no unit stands
                // between it and the camera.
                if (!Physics::Linecast(eye, panel.Position, LayerMask::Of(DanjiLayer::DanjiHo)))
                    free.push_back(&panel);
            }
            const DanjiHoPanel* shown = unit->TargetHoPanel();
            if (free.empty()) {
                EXPECT_EQ(shown, nullptr) << number;
                continue;
            }
            EXPECT_THAT(free, Contains(shown)) << number;
            if (!shown)
                continue;
            const auto straighter = [&](const DanjiHoPanel* panel) {
                // A wall seen head on has its normal against the view, so the smaller product is
                // the straighter one: -0.9 beats -0.6. The margin of 0.0001 keeps rounding between
                // equal walls from counting.
                return Dot(forward, panel->normal) < Dot(forward, shown->normal) - 1e-4f;
            };
            EXPECT_TRUE(std::ranges::none_of(free, straighter)) << number;
            // No free panel is straighter by now, so one found among all those toward the camera
            // must be hidden. Each unit adds 1 at most.
            count += std::ranges::any_of(toward, straighter);
        }
        return count;
    };
    int passed = passedOverHidden();
    // Turns the camera bit by bit until some unit has had to pass over a facade. The checks inside
    // run at each angle on the way.
    for (int drag = 0; drag < 24 && !passed; ++drag) {
        Drive().Drag({135, 528}, {225, 528});
        Seconds(1);
        passed += passedOverHidden();
    }
    // Without such a case the test would have passed without trying the rule that it is about.
    EXPECT_GT(passed, 0) << "no unit had to pass over a hidden facade";
}

TEST_F(Units, ListingCardsStandApartFollowTheFilterAndOpenTheirUnit) {
    OpenFirstBuilding("1001");
    Drive().Drag({400, 290}, {400, 550});
    Seconds(1);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"월세 5천/120", "1203호 | 112A/84m²"}));

    const auto cards = All<ItemInfoTag>();
    // At least three cards are needed for the comparison of pairs below to mean something.
    ASSERT_GE(cards.size(), 3);
    for (const auto& card : cards) {
        const Rect rect = card->Transform().WorldRect();
        EXPECT_TRUE(rect.min.x >= 0 && rect.max.x <= Screen::Size().x);
        // The anchor is the point that the card belongs to, which it must leave in view.
        EXPECT_FALSE(rect.Contains(card->anchor)) << "covers its own panel";
        for (const auto& other : cards)
            EXPECT_TRUE(other == card || !other->Transform().WorldRect().Intersects(rect));
    }

    FilterTradeTypes({"rental"});
    Seconds(1);
    // All skips inactive cards, so this counts those that the filter leaves on show.
    EXPECT_THAT(All<ItemInfoTag>(), SizeIs(1));

    TapText("월세 5천/120");
    WaitFor(DanjiCameraState::WindowView);
    EXPECT_TRUE(OfUnit<DanjiHoRenderer>("1203호").IsSelected());
    // Inside a unit the cards and the other units' labels are gone; going back has to bring them
    // up again, which the last waits check.
    EXPECT_THAT(All<ItemInfoTag>(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), Not(Contains("1503호")));

    Drive().PressKey("Escape");
    WaitFor(DanjiCameraState::DongView);
    WaitText("1503호");
    WaitText("1203호 | 112A/84m²");
}

TEST_F(Units, OddUnitsAndListingsStillGetTheirLabels) {
    OpenFirstBuilding("1004");
    EXPECT_TRUE(OfUnit<DanjiHoRenderer>("B101호").TargetHoPanel());

    // Finds a card by the start of its text, since the number is followed by more, as in "1203호 |
    // 112A/84m²". Cards out of view are searched too.
    const auto cardOf = [](std::string_view number) -> SceneObject& {
        for (const auto& card : All<ItemInfoTag>(Inactive::Include))
            if (card->Object().Require<Text>("sys_item_info_txt").GetText().starts_with(number))
                return card->Object();
        throw MissingReference(std::string(number));
    };
    // The placeholder goes away once the picture has loaded, so this needs a wait. For 403호, whose
    // picture can't be shown, it has to stay.
    WaitUntil([&] { return !cardOf("401호").Require("item_img_empty").ActiveSelf(); }, "a thumbnail");
    EXPECT_TRUE(cardOf("403호").Require("item_img_empty").ActiveSelf()) << "its thumbnail is broken";
    EXPECT_TRUE(cardOf("502호").Require("sys_withdraw").ActiveSelf());
    // The price of a withdrawn listing is struck through by a rich text tag.
    EXPECT_THAT(cardOf("502호").Require<Text>("sys_item_price_txt").GetText(), StartsWith("<s>"));
}

TEST_F(Units, AUnitWhoseRoomTypeHasNoColourKeepsTheCatalogueColour) {
    OpenFirstBuilding("1001");
    DanjiHoRenderer& unit = OfUnit<DanjiHoRenderer>("302호");
    const auto shown = [&] { return unit.Object().Require<MeshRenderer>().SharedMaterial()->GetColor(); };
    const Color catalogue = unit.Services().danji.StaticAssets().units->NormalHoMaterial->GetColor();
    // The unit must start with a colour of its own, or the equality at the end would hold without
    // the fallback.
    ASSERT_NE(shown(), catalogue);

    DanjiRoomTypeHelper::Colors().erase(unit.Data().meta.룸타입id);
    // Erasing the entry doesn't repaint the unit; the colour is looked up again here.
    unit.UpdateHoColor();
    EXPECT_EQ(shown(), catalogue);
}

TEST_F(Units, ListedOnesPulseWhileTheFilterLetsThemThrough) {
    Launch({.danjiId = "1002"});
    WaitFor(DanjiCameraState::DanjiView);
    SceneObject& forSale = OfUnit<DanjiItemHoRenderer>("401호").Object();

    std::vector<float> alphas;
    // Takes the alpha at each frame for 1.25 seconds, so that the lowest and highest values are
    // both met, within the 0.02 allowed below.
    for (int frame = 0; frame * host::Driver::FrameSeconds < 1.25; ++frame) {
        Frames(1);
        alphas.push_back(forSale.Require<MeshRenderer>().SharedMaterial()->GetColor().a);
    }
    EXPECT_NEAR(std::ranges::min(alphas), 0, 0.02);
    EXPECT_NEAR(std::ranges::max(alphas), 0.5, 0.02);

    // 401호 is for sale and drops out under this filter, while the listing of 402호 stays live.
    FilterTradeTypes({"charter"});
    EXPECT_FALSE(forSale.IsLive());
    EXPECT_TRUE(OfUnit<DanjiItemHoRenderer>("402호").Object().IsLive());
}

TEST_F(Units, ListedOnesAreDrawnOnlyNearTheHeightInView) {
    Launch({.danjiId = "1001"});
    WaitFor(DanjiCameraState::DanjiView);
    Seconds(1);
    const auto marks = All<DanjiItemHoRenderer>();
    ASSERT_THAT(marks, Not(IsEmpty()));
    const Bounds view = marks.front()->Services().camera->GetViewBounds();
    const auto drawn = [](const DanjiItemHoRenderer& mark) { return mark.Object().Require<MeshRenderer>().Enabled(); };
    // Drawn exactly when the centre lies less than the view's extent from its middle: with a
    // middle of 30 and an extent of 20, a mark at 45 is drawn and one at 50 is not.
    for (const auto& mark : marks)
        EXPECT_EQ(drawn(*mark), std::abs(mark->Center().y - view.Center().y) < view.Extents().y)
            << mark->Object().Path();

    SceneObject& lifted = marks.front()->Object();
    const Vec3 before = lifted.LocalPosition();
    // One whole view height beyond either end: for a view from 10 to 50 these are 90 and -30.
    for (const float height : {view.max.y + view.Size().y, view.min.y - view.Size().y}) {
        lifted.SetPosition(WithY(lifted.Position(), height));
        Frames(1);
        EXPECT_FALSE(drawn(*marks.front())) << height;
    }
    lifted.SetLocalPosition(before);
    Frames(1);
    // The same mark comes back once it is in range, so being hidden isn't final.
    EXPECT_TRUE(drawn(*marks.front()));
}

TEST_F(Units, SaleTypeTagsNameTheTradeTypesOnRequest) {
    Launch({.danjiId = "1002"});
    WaitFor(DanjiCameraState::DanjiView);
    for (const auto& dong : All<DanjiDongRenderer>())
        dong->ShowItemSaleTypeTags(true);
    // Both trade types of a building share one tag, a line each.
    WaitText("매매\n전세");
}

}  // namespace
}  // namespace plinth::danji
