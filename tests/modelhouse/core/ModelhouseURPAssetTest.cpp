/*
 * Checks that an object with a ModelhouseURPAsset puts its settings into the render system when it
 * becomes active, and not already when it is created.
 */
#include "modelhouse/core/ModelhouseURPAsset.h"

#include "engine/render/PipelineSettings.h"
#include "engine/render/RenderSystem.h"
#include "modelhouse/ModelhouseComponents.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

class PipelineAsset : public EngineTest {
protected:
    PipelineAsset() { RegisterModelhouseComponents(); }
};

TEST_F(PipelineAsset, TheModelHousesSettingsHoldFromWhenItsSceneIsThere) {
    Service<MemorySource>().files["pipeline.json"] = R"({"antiAliasing": "None", "layDepthFirst": false})";
    const std::shared_ptr<PipelineSettings> before = Service<RenderSystem>().pipeline;
    // Spawned inactive, so the component exists but has not taken effect, and the render system
    // keeps its earlier settings.
    SceneObject& holder = Spawn(R"({"active": false, "ModelhouseURPAsset": {"URPAsset": "pipeline.json"}})");
    EXPECT_EQ(Service<RenderSystem>().pipeline, before);

    holder.SetActive(true);
    const std::shared_ptr<PipelineSettings> now = Service<RenderSystem>().pipeline;
    // Compares pointers: the render system uses the very object that the component holds, not an
    // equal copy.
    EXPECT_EQ(now, holder.Require<ModelhouseURPAsset>().URPAsset);
    EXPECT_EQ(now->antiAliasing, AntiAliasing::None);
    EXPECT_FALSE(now->layDepthFirst);
}

}  // namespace
}  // namespace plinth::modelhouse
