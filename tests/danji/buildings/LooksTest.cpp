/*
 * Tests how a building changes its look at run time: tints by room type, windows lit at night and
 * the plain likeness shown in its place. A shared fixture supplies materials, a scene object and a
 * facade of two boxes with room types 1 and 2. Changes that take time are driven by RunSeconds, so
 * the checks before and after it see different stages.
 */
#include "danji/buildings/DanjiDongTypeRenderer.h"
#include "danji/buildings/DanjiRoomTypeHelper.h"
#include "danji/buildings/DongTint.h"
#include "danji/buildings/DongViewModel.h"
#include "danji/core/catalogue/BuildingAssets.h"
#include "tests/danji/buildings/TestBuilding.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace plinth::danji {
namespace {

using namespace testing;

class BuildingLooks : public EngineTest {
protected:
    BuildingLooks() {
        // The three window surfaces share one material with an emission map. That lets the night
        // test see whether a building lights its own copies or the shared asset.
        const auto windows = std::make_shared<Material>();
        windows->SetTexture("_EmissionMap", std::make_shared<Texture>(Image()));
        assets.DongTileMaterial = assets.DongTileBottomMaterial = assets.DongTileSmallMaterial = windows;
        assets.DongEmptyMaterial = assets.NormalTransparentMaterial = std::make_shared<Material>();
    }

    BuildingAssets assets;
    SceneObject& building = SceneObject::Create("101");
    const Facade facade = TestBuilding().Add({{}, {10, 30, 8}}, 1).Add({{10, 0, 0}, {15, 30, 8}}, 2).Build();
};

TEST_F(BuildingLooks, AFilteredRoomTypeTurnsWhite) {
    const Color red{1, 0, 0}, blue{0, 0, 1};
    // This table is shared by the whole program and outlives the test. It has to be filled before
    // the DongTint is made, which colours its shell from it.
    DanjiRoomTypeHelper::Colors() = {{1, red}, {2, blue}};
    DongTint tint(building, facade, assets);
    // Vertex 6 belongs to the first box, of type 1, and the last vertex to the second, of type 2.
    const auto tints = [&] { return std::pair(tint.Shell()->Colors()[6], tint.Shell()->Colors().back()); };
    EXPECT_EQ(tints(), std::pair(red, blue));

    // The result tells whether any room type of this building passed the filter.
    EXPECT_TRUE(tint.ShowRoomTypes([](int id) { return id == 2; }));
    EXPECT_EQ(tints(), std::pair(colors::White, blue));
    EXPECT_FALSE(tint.ShowRoomTypes([](int id) { return id == 3; }));
}

TEST_F(BuildingLooks, WindowsLightUpInTurnAndEndAsTheLastChangeSays) {
    DongViewModel model(building, facade, true, assets);
    // Reads the renderer anew on each call, as the model may have changed its materials; empty
    // slots are skipped.
    const auto lit = [&] {
        return std::ranges::count_if(model.Object().Require<MeshRenderer>().materials, [](const MaterialPtr& material) {
            return material && material->HasKeyword("_EMISSION");
        });
    };

    model.SetOpacity(0.1f);
    model.SetNight(true);
    // The first material lights at once and the others follow within the second.
    EXPECT_EQ(lit(), 1);
    RunSeconds(1);
    EXPECT_EQ(lit(), 3);
    // The shared material must stay dark, or other buildings using it would light up too.
    EXPECT_FALSE(assets.DongTileMaterial->HasKeyword("_EMISSION"));

    // Three changes without time in between, then the object goes inactive: steps still pending
    // from the second call must not light windows after the third.
    model.SetNight(false);
    model.SetNight(true);
    model.SetNight(false);
    model.Object().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(lit(), 0);
}

TEST_F(BuildingLooks, APlainLikenessFitsInsideItsBuilding) {
    auto& likeness = building.AddComponent<DanjiDongTypeRenderer>();
    likeness.GenerateMeshFromData(TestBuilding().Add({{}, {10, 30, 8}}).Build().mesh, assets.DongEmptyMaterial);

    const MeshRenderer& renderer = building.Require<MeshRenderer>();
    const Bounds bounds = renderer.WorldBounds();
    // The top sinks by 0.75 from 30, and the walls move in as well, so the likeness never flickers
    // against the real faces.
    EXPECT_NEAR(bounds.max.y, 29.25f, 1e-4f);
    EXPECT_NEAR(Length(XZ(renderer.mesh->Positions().front())), 0.75f, 1e-4f) << "the corner at the origin";
    EXPECT_TRUE(bounds.min.x > 0 && bounds.min.z > 0 && bounds.max.x < 10 && bounds.max.z < 8);

    likeness.Overlap();
    // Overlap is a state and not a count: after two calls a single Unoverlap shows the likeness
    // again.
    likeness.Overlap();
    EXPECT_FALSE(renderer.Enabled());
    likeness.Unoverlap();
    EXPECT_TRUE(renderer.Enabled());

    // End removes the renderer, so the reference above must not be used from here on.
    likeness.End();
    EXPECT_FALSE(building.GetComponent<MeshRenderer>());
}

}  // namespace
}  // namespace plinth::danji
