/*
 * Types ids into the launcher's model house tab and checks whether Try returns launch options or
 * nothing, and what it adds to the options that it was given.
 */
#include "modelhouse/launcher/StandaloneUIModelhouseHandler.h"

#include "engine/canvas/widgets/TextField.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

class ModelhouseTab : public EngineTest {
protected:
    std::optional<LaunchOptions> Try(const std::string& id) {
        tab->modelhouseIdInput->SetText(id);
        return tab->Try({.danjiId = "1001"});
    }

    // The text field is wired by hand, since no layout is loaded here that would do it.
    Ref<StandaloneUIModelhouseHandler> tab = [] {
        SceneObject& object = SceneObject::Create("Tab");
        auto& handler = object.AddComponent<StandaloneUIModelhouseHandler>();
        handler.modelhouseIdInput = object.AddComponent<TextField>();
        return Ref(handler);
    }();
};

TEST_F(ModelhouseTab, StartsOnlyANumberAndPassesItOnAsTyped) {
    // The last one consists of digits only but is larger than a 32-bit integer can hold, so digits
    // alone are not enough.
    for (const std::string refused : {"", "abc", "1.5", "99999999999"})
        EXPECT_FALSE(Try(refused)) << refused;

    // The number is checked but the text is kept: the leading zero survives, and the danjiId given
    // to Try comes through unchanged.
    const std::optional<LaunchOptions> options = Try("0101");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->mode, PlinthMode::Modelhouse);
    EXPECT_EQ(options->modelhouseId, "0101");
    EXPECT_EQ(options->danjiId, "1001");
}

TEST_F(ModelhouseTab, UsesTheStageChosenLastOrElsePreview) {
    EXPECT_EQ(Try("101")->stage, PlinthStage::Preview());
    tab->OnStageChanged(PlinthStage::Dev());
    tab->OnStageChanged(PlinthStage::Prod());
    EXPECT_EQ(Try("101")->stage, PlinthStage::Prod());
}

}  // namespace
}  // namespace plinth::modelhouse
