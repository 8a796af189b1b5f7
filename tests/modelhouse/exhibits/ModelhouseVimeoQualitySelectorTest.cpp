/*
 * Checks the height chosen for each quality tier twice, once by asking the function directly and
 * once on the player of a wall spawned under that tier.
 */
#include "modelhouse/exhibits/ModelhouseVimeoQualitySelector.h"

#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/core/TourVideo.h"
#include "modelhouse/exhibits/VimeoController.h"
#include "tests/ui/UiTest.h"
#include "ui/video/PlinthVimeoPlayer.h"

namespace plinth::modelhouse {
namespace {

class QualitySelector : public UiTest {
protected:
    QualitySelector() { RegisterModelhouseComponents(); }
};

TEST_F(QualitySelector, AVideoWallStreamsTheHeightThatTheDevicesTierAffords) {
    using enum PlinthQualitySetting::Quality;
    // The lowest two tiers share 360, so the height stops falling at Low.
    const std::pair<PlinthQualitySetting::Quality, int> cases[] = {
        {VeryHigh, 1080}, {High, 720}, {Medium, 540}, {Low, 360}, {VeryLow, 360}};
    for (const auto& [tier, lines] : cases) {
        EXPECT_EQ(StreamingResolutionFor(tier), lines) << int(tier);
        // Has to be set before the wall is spawned, since the height is chosen for the player as
        // the wall comes up.
        Service<PlinthQualitySetting>().quality = tier;
        // Named before the wall, which makes its player.
        SceneObject& wall = Spawn(R"({"ModelhouseVimeoQualitySelector": {}, "VimeoController": {}})");
        RunFrames(1);
        EXPECT_EQ(wall.Require<VimeoController>().vimeoPlayer->selectedResolution, lines) << int(tier);
        Destroy(wall);
    }
}

}  // namespace
}  // namespace plinth::modelhouse
