/*
 * Checks when hints are offered, shown and retired. Completing a hint ends it for the handler at
 * hand, and saving the preferences carries that over to handlers created later, so the tests
 * compare one running handler with fresh ones.
 */
#include "ui/helpers/UiIndicatorHandler.h"

#include "tests/ui/UiTest.h"

namespace plinth {
namespace {

struct WindowTag final : Tracked, IHoWindowTag {
    bool IsLivingRoom() const override { return livingRoom; }
    void Focus(bool value) override { focused = value; }

    bool livingRoom = false, focused = false;
};

using Hints = UiTest;

TEST_F(Hints, TheUnitHintShowsUntilItIsCompletedAndSaved) {
    bool selected = false;
    // The inner lambda reads selected by reference, so a handler made while it was false sees the
    // later change.
    const auto newSession = [&] { return UiIndicatorHandler(ui, [&] { return selected; }); };
    UiIndicatorHandler hints = newSession();
    EXPECT_FALSE(hints.Focus<HoPanelIndicator>());
    // Completing a hint that is not being shown must not use it up; Focus below still succeeds.
    hints.Complete<HoPanelIndicator>();

    selected = true;
    EXPECT_TRUE(hints.Focus<HoPanelIndicator>());
    Settle();
    EXPECT_THAT(Texts(), ElementsAre("호별 정보가 궁금하시면 눌러주세요."));
    EXPECT_TRUE(RectOf("price_default_state").Contains({540, 960}));

    hints.Cancel<HoPanelIndicator>();
    EXPECT_THAT(Texts(), IsEmpty());
    // The hint counts as completed even after Cancel has hidden it, but a new session still offers
    // it until SavePlayerPrefs has run.
    hints.Complete<HoPanelIndicator>();
    EXPECT_FALSE(hints.Focus<HoPanelIndicator>());
    EXPECT_TRUE(newSession().IsFocusable<HoPanelIndicator>());

    hints.Release();
    hints.SavePlayerPrefs();
    EXPECT_FALSE(newSession().IsFocusable<HoPanelIndicator>());
    EXPECT_TRUE(newSession().IsFocusable<HoWindowTagIndicator>());
}

TEST_F(Hints, OneWindowOfEachFloorIsHighlighted) {
    WindowTag tags[5];
    tags[1].livingRoom = tags[2].livingRoom = true;
    // On the first floor the first of two living rooms wins, so tags[1] is lit and tags[2] is not.
    // The empty floor is passed over, and the last, with no living room, may light either window
    // but exactly one.
    const std::vector<HoWindowTagIndicator::Floor> floors = {{tags[0], tags[1], tags[2]}, {}, {tags[3], tags[4]}};

    UiIndicatorHandler hints(ui, [] { return true; });
    EXPECT_TRUE(hints.Focus<HoWindowTagIndicator>(floors));
    EXPECT_TRUE(!tags[0].focused && tags[1].focused && !tags[2].focused);
    EXPECT_NE(tags[3].focused, tags[4].focused);

    hints.Complete<HoWindowTagIndicator>();
    EXPECT_TRUE(std::ranges::none_of(tags, &WindowTag::focused));
}

}  // namespace
}  // namespace plinth
