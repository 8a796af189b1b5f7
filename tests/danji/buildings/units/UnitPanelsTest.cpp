/*
 * Checks what the labels of a building's units display, from the wording of a price to a panel's
 * fade, click and reuse. The price table calls PriceText directly and needs no scene. The other
 * tests share a fixture that instantiates a manager from its template, drive it through UnitLabel
 * objects, push prices through UiHelper::State() and read the outcome back from the manager's
 * child objects. The labels are locals of a test body, so they are destroyed before the fixture
 * they refer to.
 */
#include "danji/buildings/units/DanjiHoPanel.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "danji/buildings/units/UnitComponents.h"
#include "danji/buildings/units/UnitLabel.h"
#include "engine/assets/AssetSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Text.h"
#include "tests/support/EngineTest.h"
#include "ui/helpers/UiState.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

DanjiHoData Unit(int id, std::string number, std::optional<std::string> supplyType = {}) {
    DanjiHoData unit{.meta = {.ho_id = id, .호 = std::move(number)}};
    // Without a supply type extraData stays unset, which is a case of its own: no extra data reads
    // 청약불가세대, while the type 미정 yields no text at all.
    if (supplyType)
        unit.extraData = {id, *supplyType};
    return unit;
}

TEST(PanelText, TellsThePresalePriceOrWhyThereIsNone) {
    // 억 stands for 10000 of the units the price is given in, so 85000 / 10000 reads 8.5억. In this
    // table the amount appears for 분양 alone; other rows with 85000 give a reason or nothing.
    const struct {
        std::optional<std::string> supplyType;
        int price;
        std::optional<std::string> info;
    } cases[] = {
        {"분양", 85000, "8.5억"},    {"구분불가", 0, "청약불가세대"},
        {{}, 85000, "청약불가세대"}, {"임대", 85000, "거래불가세대"},
        {"조합", 0, "조합원세대"},   {"기타", 0, "회사보유세대"},
        {"미정", 85000, {}},
    };
    for (const auto& [supplyType, amount, info] : cases) {
        const DanjiHoPresalePrice price{.price = amount};
        const auto text = PriceText(Unit(1, "301호", supplyType), &price);
        EXPECT_EQ(text ? std::optional(text->info) : std::nullopt, info) << supplyType.value_or("no extra data");
    }
}

class UnitPanels : public EngineTest {
protected:
    // Static because it runs while the fixture's members are still being initialised. The
    // component types must be registered before a template that names them is instantiated.
    static DanjiHoPanelManager& MakeManager() {
        RegisterUnitComponents();
        return Instantiate(BuiltInAssets().Template("danji/DanjiHoPanelManager.json").Require<DanjiHoPanelManager>());
    }

    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto& text : manager.Object().GetComponentsInChildren<Text>())
            texts.push_back(text->GetText());
        return texts;
    }

    /// Of the panels' backgrounds, titles and prices, in that order.
    std::vector<float> Alphas() {
        std::vector<float> alphas;
        for (const char* container : {"Images", "Titles", "Prices"})
            for (const auto& group : manager.Object().Require(container).GetComponentsInChildren<CanvasGroup>())
                alphas.push_back(group->alpha);
        return alphas;
    }

    DanjiHoPanelManager& manager = MakeManager();
    const DanjiHoPanel panel{.size = {5, 2.4f}};
    const DanjiHoData first = Unit(1, "301호"), second = Unit(2, "302호"), blank = Unit(0, "");
};

TEST_F(UnitPanels, ShowPricesThatCameWhileTheyWereHidden) {
    UnitLabel a(manager, first), b(manager, second), c(manager, blank);
    a.Show(&panel);
    EXPECT_THAT(Shown(), ElementsAre("301호"));

    // Arrives after a is shown and before b is, so b has to pick up its price on its later Show.
    // The blank number of c must add no title.
    UiHelper::State().ShowHoPrice(std::vector<DanjiHoPrice>{{.areahoId = 2, .trade = TranTypePrice{85000}}});
    b.Show(&panel);
    c.Show(&panel);
    EXPECT_THAT(Shown(), ElementsAre("301호", "302호", "거래불가세대", "정보없음", "8.5억"));
}

TEST_F(UnitPanels, AReusedPanelKeepsNothingOfItsLastUnit) {
    UnitLabel a(manager, first);
    a.Show(&panel);
    UiHelper::State().ShowHoPrice({});
    manager.Relese();
    EXPECT_THAT(Shown(), IsEmpty());

    UnitLabel b(manager, second);
    b.Show(&panel);
    EXPECT_THAT(Shown(), ElementsAre("302호"));
    // A count of 1 rules out a title left over from the first unit beside the new one.
    EXPECT_EQ(manager.Object().Require("Titles").ChildCount(), 1);
}

TEST_F(UnitPanels, AClickHighlightsAShownPanelAndThenHidesTheCanvas) {
    UnitLabel a(manager, first), b(manager, second);
    a.Show(&panel);

    // b exists but was never shown, so a click on its number must start nothing.
    manager.OnClickHo("302호");
    EXPECT_FALSE(manager.IsPlaingAnimation());
    manager.OnClickHo("301호");
    EXPECT_TRUE(manager.IsPlaingAnimation());

    RunSeconds(1.1);
    EXPECT_FALSE(manager.IsPlaingAnimation());
    EXPECT_FALSE(manager.Object().Require<Canvas>().Enabled());
}

TEST_F(UnitPanels, AShownPanelFadesInAsOneAndEndsItsFadeThoughClickedMeanwhile) {
    UnitLabel a(manager, first);
    // Sent before Show, so the panel has a price from the start and Alphas() holds three values:
    // background, title and price.
    UiHelper::State().ShowHoPrice(std::vector<DanjiHoPrice>{{.areahoId = 1, .trade = TranTypePrice{85000}}});
    a.Show(&panel);
    EXPECT_THAT(Alphas(), ElementsAre(0, 0, 0));

    RunSeconds(0.1);
    const std::vector<float> midway = Alphas();
    // Has to be an ASSERT, since the lines below index into the vector.
    ASSERT_EQ(midway.size(), 3);
    EXPECT_GT(midway[0], 0);
    EXPECT_LT(midway[0], 1);
    EXPECT_THAT(midway, Each(FloatEq(midway[0])));

    manager.OnClickHo("301호");
    // 0.1 s and 0.15 s make 0.25 s in all, by which time the fade must be complete despite the
    // click in between.
    RunSeconds(0.15);
    EXPECT_THAT(Alphas(), Each(FloatEq(1)));
}

}  // namespace
}  // namespace plinth::danji
