/*
 * Watches the loading cover, made from its built-in template, through the texts that it shows.
 * Progress and the start of the intro are set on the shared UiHelper::State(), from which the
 * cover takes them, while the tips are replaced on the cover itself. What eases or rotates needs
 * frames to pass; the splash goes at once.
 */
#include "modelhouse/screens/ModelhouseLoading.h"

#include "engine/canvas/graphics/Text.h"
#include "modelhouse/ModelhouseComponents.h"
#include "tests/ui/UiTest.h"
#include "ui/helpers/UiState.h"

namespace plinth::modelhouse {
namespace {

class Cover : public UiTest {
protected:
    Cover() {
        RegisterModelhouseComponents();
        cover = Instantiate(BuiltInAssets().Template("modelhouse/Loading.json")).Require<ModelhouseLoading>();
        RunFrames();
    }

    std::string TextOf(std::string_view name) const { return cover->Object().Require<Text>(name).GetText(); }

    Ref<ModelhouseLoading> cover;
};

TEST_F(Cover, ItsGaugeEasesFromTheSurfaceToThirtyMetres) {
    EXPECT_EQ(TextOf("Depth"), "0.0m");
    UiHelper::State().ChangeLoadingProgress(1);
    RunSeconds(1);
    // Half of what remains each second, a frame at a time.
    const float depth = std::stof(TextOf("Depth"));
    // (1 - 0.5 / 30)^30 is about 0.604, so after one second the gauge stands near 11.9 of 30
    // metres. One frame adds about 0.3 there, so the tolerance allows for one more or less.
    EXPECT_NEAR(depth, 30 * (1 - std::pow(1 - 0.5f / 30, 30)), 0.4f);

    // Easing never quite arrives, but by now the rest is far too small to show in one decimal.
    RunSeconds(30);
    EXPECT_EQ(TextOf("Depth"), "30.0m");
    EXPECT_EQ(TextOf("Percent"), "(100.0%)");
}

TEST_F(Cover, ItShowsANewTipEveryMomentAndOneTipForGood) {
    // The first tip holds a backslash and an n, not a line break; the cover has to turn the two
    // into one.
    cover->loadingTexts = {"a\\nb", "c", "d", "e", "f", "g", "h"};
    std::vector<std::string> shown;
    for (int moment = 0; moment < 12; ++moment) {
        RunSeconds(ModelhouseLoading::loadingTextInterval);
        shown.push_back(TextOf("loading"));
    }
    // Twelve moments for seven tips, of which more than three must differ, so the test does not
    // depend on their order.
    EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 3u);
    EXPECT_THAT(shown, Contains("a\nb"));

    cover->loadingTexts = {"only"};
    // Leaves time for the tip still showing from the old list to be replaced.
    RunSeconds(2 * ModelhouseLoading::loadingTextInterval);
    EXPECT_EQ(TextOf("loading"), "only");
    RunSeconds(4 * ModelhouseLoading::loadingTextInterval);
    EXPECT_EQ(TextOf("loading"), "only");
}

TEST_F(Cover, TheSplashGivesWayWhenTheIntroStarts) {
    EXPECT_TRUE(cover->Object().Require("splash").ActiveSelf());
    UiHelper::State().StartIntroVideo();
    EXPECT_FALSE(cover->Object().Require("splash").ActiveSelf());
}

}  // namespace
}  // namespace plinth::modelhouse
