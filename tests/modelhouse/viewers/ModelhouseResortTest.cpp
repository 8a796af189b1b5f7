/*
 * Checks how a resort model's trees are merged and how its material colours and window lights
 * change with time of day and selected area. Plain functions for grouping and window naming are
 * tested on tables of cases; the rest runs on small scenes spawned from JSON. Both fixtures first
 * register the components and put material text into the MemorySource, because the spawned
 * renderers refer to those entries by name. The merge and fade tests then let engine time pass
 * before reading materials back from the scene. In the colour tests the state carried between
 * steps is the backup, so when it is taken decides what a later step returns to.
 */
#include "modelhouse/viewers/ModelhouseResort.h"

#include "engine/async/TaskScope.h"

#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/viewers/ResortColoring.h"
#include "modelhouse/viewers/ResortLook.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

using namespace testing;
using namespace resort_look;

// Parts are taken in order and a new group starts once the running total would reach 65535, so
// 65534 + 1 already splits. The number also goes up when the very first part is too big by itself:
// 65535 lands in group 1 and leaves 0 unused. Earlier groups are not filled up later: with 30000,
// 40000, 20000, 10000 the last part would fit beside the 30000, yet it opens group 2 because group
// 1 already holds 60000.
TEST(TreeGroups, StayWithinASixteenBitIndex) {
    const std::vector<std::pair<std::vector<std::size_t>, std::vector<int>>> cases = {
        {{40000, 30000}, {0, 1}}, {{20000, 20000, 20000}, {0, 0, 0}},           {{65534, 1}, {0, 1}},
        {{65535, 10}, {1, 2}},    {{30000, 40000, 20000, 10000}, {0, 1, 1, 2}},
    };
    for (const auto& [vertices, groups] : cases) {
        std::vector<TreePart> parts;
        // The size is read before the push, so each part carries its own position in the list as
        // its first value.
        for (std::size_t count : vertices)
            parts.push_back({parts.size(), 0, count});
        EXPECT_EQ(GroupTreeParts(parts), groups) << vertices.front();
    }
}

// A name counts when it starts with exactly "ZZ_" and the piece after its last underscore, up to
// the instance mark, is one of A to D. "ZZ_Condo Glass_D (Instance)" shows that a space earlier in
// the name must not end the search, and "ZZ" that a name with neither a second piece nor a mark
// yields nothing.
TEST(WindowGroups, AreNamedByThePieceBeforeTheInstanceMark) {
    const std::pair<std::string_view, std::optional<WindowGroup>> cases[] = {
        {"ZZ_Tower_Window_A (Instance)", WindowGroup::A},
        {"ZZ_Condo Glass_D (Instance)", WindowGroup::D},
        {"ZZ_C (Instance)", WindowGroup::C},
        {"ZZ_Tower_Window (Instance)", std::nullopt},
        {"ZZ_Tower_E (Instance)", std::nullopt},
        {"Tower_Window_A (Instance)", std::nullopt},
        {"ZZZ_Window_B (Instance)", std::nullopt},
        {"ZZ", std::nullopt},
    };
    for (const auto& [name, group] : cases)
        EXPECT_EQ(WindowGroupOf(name), group) << name;
}

// The lit spans run past midnight, so a plain "from <= hour < to" test would fail: A is lit from
// 19 through 3, B from 20 through 4, C from 21 through 5 and D from 19 through 5. The cases sit on
// both sides of these edges, with hour 0 covering the wrap.
TEST(WindowGroups, LightUpHourByHourThroughTheEvening) {
    // The hours at which each group is lit, in the order A, B, C, D.
    const std::tuple<int, bool, bool, bool, bool> cases[] = {
        {3, true, true, true, true},     {4, false, true, true, true},     {5, false, false, true, true},
        {6, false, false, false, false}, {13, false, false, false, false}, {18, false, false, false, false},
        {19, true, false, false, true},  {20, true, true, false, true},    {21, true, true, true, true},
        {0, true, true, true, true},
    };
    // Comparing the four groups as one tuple makes a failure print the whole row for that hour.
    for (const auto& [hour, a, b, c, d] : cases)
        EXPECT_EQ(std::tuple(IsLit(WindowGroup::A, hour), IsLit(WindowGroup::B, hour), IsLit(WindowGroup::C, hour),
                             IsLit(WindowGroup::D, hour)),
                  std::tuple(a, b, c, d))
            << hour;
}

class Scenery : public EngineTest {
protected:
    Scenery() {
        RegisterModelhouseComponents();
        auto& files = Service<MemorySource>().files;
        // The pool's colour sits under _ColorDeep while the other two use _BaseColor, which is
        // what the colour recording test depends on.
        files["Leaf.json"] = R"({"shader": "foliage", "properties": {"_BaseColor": "#3C8A3C"}})";
        files["Bark.json"] = R"({"shader": "lit", "properties": {"_BaseColor": "#6B4A2B"}})";
        files["Pool.json"] = R"({"shader": "water", "properties": {"_ColorDeep": "#1060A0"}})";
    }

    /// A tree with two sub-meshes, one for each material.
    static MeshPtr Tree(Vec3 size) {
        Mesh mesh = BoxMesh(size);
        const std::span<const std::uint32_t> first = mesh.Triangles(0);
        // The indices are copied out because the span only views the mesh that AddSubMesh is about
        // to change. Both sub-meshes then cover the same box, so each material's merged result has
        // the full size of the tree.
        const std::vector<std::uint32_t> all(first.begin(), first.end());
        mesh.AddSubMesh(all);
        return std::make_shared<Mesh>(std::move(mesh));
    }

    // Returns the scene without a ModelhouseResort, so that a test adds the component only after
    // the meshes are in place. Tree_Bare is deliberately given no mesh.
    SceneObject& Resort() {
        SceneObject& resort = Spawn(R"({"name": "Resort", "children": [{"name": "Offset", "children": [
            {"name": "North", "children": [
                {"name": "Tree_Pine", "position": [0, 0, 0], "MeshRenderer": {"materials": ["Leaf.json", "Bark.json"]}},
                {"name": "Tree_Pine", "position": [4, 0, 0], "MeshRenderer": {"materials": ["Leaf.json", "Bark.json"]}},
                {"name": "Tree_Bare", "MeshRenderer": {"materials": ["Leaf.json"]}}]},
            {"name": "South", "position": [0, 0, -20], "children": [
                {"name": "Tree_Oak", "MeshRenderer": {"materials": ["Leaf.json"]}},
                {"name": "Pool", "MeshRenderer": {"materials": ["Pool.json"]}}]},
            {"name": "Corvanta_Resort_Type", "children": [{"name": "Resort_Escape"}]}]}]})");
        SceneObject& north = resort.Require("North");
        // The two pines share a name, so they are reached by position; their sizes differ to show
        // whose mesh the merge uses.
        north.Children()[0]->Require<MeshRenderer>().mesh = Tree(Vec3(1));
        north.Children()[1]->Require<MeshRenderer>().mesh = Tree(Vec3(3));
        resort.Require("Tree_Oak").Require<MeshRenderer>().mesh = Tree(Vec3(2));
        resort.Require("Pool").Require<MeshRenderer>().mesh = std::make_shared<Mesh>(QuadMesh(Vec2(10)));
        return resort;
    }
};

TEST_F(Scenery, MergesTreesPerParentAndMaterialWithTheFirstMeshOfAName) {
    SceneObject& resort = Resort();
    ModelhouseResort& scenery = resort.AddComponent<ModelhouseResort>();
    RunFrames(2);

    std::vector<std::string> merged;
    for (const Ref<SceneObject>& tree : scenery.TreesObjects)
        merged.push_back(tree->Parent()->Name() + "/" + tree->Name());
    // Leaf material occurs under both North and South but is not joined across them, and the two
    // pines under North give one object per material, not one per tree.
    EXPECT_THAT(merged, ElementsAre("North/Leaf_0", "North/Bark_0", "South/Leaf_0"));
    EXPECT_FALSE(resort.FindDescendant("Tree_Pine"));
    // The second pine, though three times the size, is drawn with the first one's mesh, 4 m along.
    const Bounds bark = scenery.TreesObjects[1]->Require<MeshRenderer>().WorldBounds();
    // Two boxes of size 1 centred at x = 0 and x = 4 span -0.5 to 4.5, hence 5 wide and 1 high.
    // Had the second pine kept its own mesh of size 3, the result would be 6 wide and 3 high.
    EXPECT_NEAR(bark.Size().y, 1, 1e-4f);
    EXPECT_NEAR(bark.Size().x, 5, 1e-4f);
    // The one without a mesh is left as it is.
    EXPECT_TRUE(resort.FindDescendant("Tree_Bare"));
    // The oak lies at its parent's origin and South is moved by -20, so a centre at -20 shows that
    // the parent's offset is applied exactly once.
    EXPECT_NEAR(scenery.TreesObjects[2]->Require<MeshRenderer>().WorldBounds().Center().z, -20, 1e-4f);
}

TEST_F(Scenery, RecordsEachInstancesColourByWhatItsShaderHas) {
    SceneObject& resort = Resort();
    ModelhouseResort& scenery = resort.AddComponent<ModelhouseResort>();
    RunFrames(2);

    const MaterialPtr pool = resort.Require("Pool").Require<MeshRenderer>().materials[0];
    // The renderer holds its own copy of the material, marked by the suffix that WindowGroupOf
    // also expects in names. Colours are recorded under the address of that copy, so a lookup has
    // to go through the renderer's material.
    EXPECT_EQ(pool->name, "Pool (Instance)");
    EXPECT_EQ(scenery.baseColors.at(pool.get()).ToHex(), "#1060A0");
    const MaterialPtr leaf = scenery.TreesObjects[0]->Require<MeshRenderer>().materials[0];
    EXPECT_EQ(scenery.baseColors.at(leaf.get()).ToHex(), "#3C8A3C");
    // Three merged trees, Tree_Bare and the pool have one material each, which makes five; the
    // pines and the oak that were merged away leave no entries.
    EXPECT_EQ(scenery.baseColors.size(), 5u);
}

TEST_F(Scenery, HidesAndShowsTheEscapeAreaAtItsOwnPlaceAlone) {
    // Parts of the same name elsewhere are other parts of the model.
    const auto hidden = [](SceneObject& model) {
        std::vector<std::string> paths;
        // A lambda cannot name itself, so it receives itself as the first argument in order to
        // recurse.
        const auto walk = [&](const auto& self, SceneObject& object, const std::string& path) -> void {
            if (!object.ActiveSelf())
                paths.push_back(path);
            for (const Ref<SceneObject>& child : object.Children())
                self(self, *child, path + "/" + child->Name());
        };
        walk(walk, model, "");
        return paths;
    };
    // Builds a model with Resort_Escape at three depths, of which just the one beneath the type
    // object may react. Doubled braces are literal braces to fmt::format.
    const auto model = [&](std::string_view name, std::string_view type) {
        return &Spawn(fmt::format(R"({{"name": "{}", "children": [{{"name": "Resort_Escape"}},
            {{"name": "Offset", "children": [{{"name": "Resort_Escape"}},
                {{"name": "{}", "children": [{{"name": "Resort_Escape"}}, {{"name": "Tower"}}]}}]}}]}})",
                                  name, type));
    };
    SceneObject& resort = *model("Resort", "Corvanta_Resort_Type");
    ModelhouseResort& scenery = resort.AddComponent<ModelhouseResort>();
    scenery.SetActiveEscapeArea(false);
    EXPECT_THAT(hidden(resort), ElementsAre("/Offset/Corvanta_Resort_Type/Resort_Escape"));
    scenery.SetActiveEscapeArea(true);
    EXPECT_THAT(hidden(resort), IsEmpty());

    // A model without one keeps all it has.
    SceneObject& other = *model("Other", "Annex_Type");
    // Two other objects called Resort_Escape remain within reach here, so a search by bare name
    // would wrongly hide one of them.
    other.AddComponent<ModelhouseResort>().SetActiveEscapeArea(false);
    EXPECT_THAT(hidden(other), IsEmpty());
}

class Coloring : public EngineTest {
protected:
    Coloring() {
        RegisterModelhouseComponents();
        auto& files = Service<MemorySource>().files;
        files["Stone.json"] = R"({"shader": "lit", "properties": {"_BaseColor": "#E8E0D0"}})";
        files["Tree_Leaf.json"] = R"({"shader": "foliage", "properties": {"_BaseColor": "#3C8A3C"}})";
        // Shares the lit shader with the stone but has a blend keyword and an alpha of 0x80, and
        // it ends the night in a colour of its own.
        files["Glass.json"] = R"({"shader": "lit", "keywords": ["_ALPHAPREMULTIPLY_ON"],
            "properties": {"_BaseColor": "#A0C8E080"}})";
        files["ZZ_Tower_A.json"] = R"({"shader": "lit", "properties": {"_BaseColor": "#FFFFFF"}})";
        files["ZZ_Tower_C.json"] = files["ZZ_Tower_D.json"] = files["ZZ_Tower_A.json"];
        resort = Spawn(R"({"name": "Resort", "children": [{"name": "Offset", "children": [
            {"name": "Tower", "MeshRenderer": {"materials": ["Stone.json", "Glass.json"]}},
            {"name": "Lounge", "MeshRenderer": {"materials": ["Stone.json"]}},
            {"name": "Pool", "MeshRenderer": {"materials": ["Stone.json"]}},
            {"name": "Golf", "MeshRenderer": {"materials": ["Stone.json"]}},
            {"name": "Park", "MeshRenderer": {"materials": ["Tree_Leaf.json"]}},
            {"name": "Windows", "MeshRenderer": {"materials": ["ZZ_Tower_A.json", "ZZ_Tower_C.json", "ZZ_Tower_D.json"]}},
            {"name": "Closed", "MeshRenderer": {"materials": ["Stone.json"]}}]},
            {"name": "Spot", "active": false}],
            "ModelhouseResort": {"highlightObjects": ["Offset/Tower", "Offset/Golf", "Offset/Lounge", "Offset/Pool",
                                                      "Offset/Golf"],
                                 "WindowRenderers": ["Offset/Windows"], "spotLights": ["Spot"]}})");
        RunFrames(1);
        // The colouring object needs the component from the spawned scene, which is why it is held
        // in an optional and built here.
        coloring.emplace(resort->Require<ModelhouseResort>());
        // Hidden before any fade begins, so the night test can show that an inactive object keeps
        // its colour.
        resort->Require("Closed").SetActive(false);
        coloring->BackupColors();
    }

    // ToHex gives red, green and blue without alpha, so "#A0C8E080" reads back as "#A0C8E0". A
    // slot past the end throws from at().
    std::string ColorOf(std::string_view name, std::size_t slot = 0) {
        return resort->Require(name).Require<MeshRenderer>().materials.at(slot)->GetColor().ToHex();
    }
    void Night() {
        tasks.Run(coloring->ChangeMaterialNightColors(coloring->Renderers(), NightColor, GlassColor, 1.5f));
        // Runs a little longer than the 1.5 s fade. The backup below must come after its end, or
        // it would store half-faded colours; once taken, the night colours are what
        // BackToBackupColors returns to.
        RunSeconds(1.6);
        coloring->BackupColors();
    }

    Ref<SceneObject> resort;
    std::optional<ResortColoring> coloring;
    // Members are destroyed in reverse order, so the task scope goes before the colouring object
    // and the scene that its tasks work on.
    TaskScope tasks;
};

TEST_F(Coloring, TheNightDimsWhatIsShownButNotTreesOrWhatIsHidden) {
    Night();
    // The stone's unequal channels end up equal, so night replaces a colour and does not scale it.
    EXPECT_EQ(ColorOf("Golf"), "#414141");
    EXPECT_EQ(ColorOf("Tower", 1), "#203F54");
    // Alpha is compared separately because the hex text omits it; the glass must stay as
    // transparent as its 0x80 makes it.
    EXPECT_EQ(resort->Require("Tower").Require<MeshRenderer>().materials[1]->GetColor().a, 128 / 255.f);
    EXPECT_EQ(ColorOf("Park"), "#3C8A3C");
    EXPECT_EQ(ColorOf("Closed"), "#E8E0D0");

    // The backup now holds night colours, so the daylight values reached here have to come from
    // elsewhere.
    tasks.Run(coloring->ChangeMaterialDayColors(1.5f));
    RunSeconds(1.6);
    EXPECT_EQ(ColorOf("Golf"), "#E8E0D0");
    EXPECT_EQ(ColorOf("Tower", 1), "#A0C8E0");
}

TEST_F(Coloring, AnAreaAtNightShowsInDaylightAndTheRestEasesBack) {
    Night();
    tasks.Run(coloring->HighlightSelectedObject(int(ResortAreaNames::Golf), 0.3f));
    RunSeconds(0.5);
    EXPECT_EQ(ColorOf("Golf"), "#E8E0D0");
    EXPECT_EQ(ColorOf("Tower"), "#414141");

    tasks.Run(coloring->BackToBackupColors(0.3f));
    RunSeconds(0.5);
    // Golf returns to the night colour, not to daylight, because Night() took a fresh backup after
    // its fade.
    EXPECT_EQ(ColorOf("Golf"), "#414141");
}

TEST_F(Coloring, TheTowersKeepTheLoungeAndThePoolLitWithThem) {
    // No night comes first here: choosing an area in daylight also darkens the others, as Golf
    // shows.
    tasks.Run(coloring->HighlightSelectedObject(int(ResortAreaNames::Tower), 0.3f));
    RunSeconds(0.5);
    EXPECT_EQ(std::tuple(ColorOf("Tower"), ColorOf("Lounge"), ColorOf("Pool"), ColorOf("Golf")),
              std::tuple("#E8E0D0", "#E8E0D0", "#E8E0D0", "#414141"));
}

TEST_F(Coloring, WindowsAndSpotLightsFollowTheHour) {
    coloring->SortWindows();
    // Applies the hour and then reads the result, so calling it changes the scene. The slots hold
    // groups A, C and D in that order, followed by the spot light.
    const auto lit = [&](int hour) {
        coloring->ShowHour(hour);
        const auto& materials = resort->Require("Windows").Require<MeshRenderer>().materials;
        return std::tuple(materials[0]->HasKeyword("_EMISSION"), materials[1]->HasKeyword("_EMISSION"),
                          materials[2]->HasKeyword("_EMISSION"), resort->Require("Spot").ActiveSelf());
    };
    EXPECT_EQ(lit(18), std::tuple(false, false, false, false));
    // At 19 groups A and D are lit while C waits until 21, in line with the hour table above; the
    // spot light comes on at 19 too.
    EXPECT_EQ(lit(19), std::tuple(true, false, true, true));
    EXPECT_EQ(lit(21), std::tuple(true, true, true, true));
    EXPECT_EQ(lit(6), std::tuple(false, false, false, false));

    // Called for its effect alone: at 1 o'clock these three groups are lit, so the restore has
    // emission to remove.
    lit(1);
    coloring->RestoreColors();
    for (const MaterialPtr& window : resort->Require("Windows").Require<MeshRenderer>().materials)
        EXPECT_FALSE(window->HasKeyword("_EMISSION")) << window->name;
}

}  // namespace
}  // namespace plinth::modelhouse
