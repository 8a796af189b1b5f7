/*
 * Builds the interiors of units and checks their parts, from the generated plans to the downloaded
 * models. Open launches a danji and fetches the shared services; Unit finds a renderer by building
 * and unit number. From there Generated builds the model without moving the camera, while Enter
 * selects the unit, waits for the window view and returns the parts of its lowest level. The tests
 * read those parts by group, mostly as the names of live objects, and compare their bounds, meshes
 * and counts across views, levels and units.
 */
#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoModelInterior.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/UnitModels.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "danji/interior/DanjiHoInteriorLightController.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/scene/UnitViews.h"
#include "danji/scene/WindowPoints.h"
#include "danji/screens/plan/PlanViews.h"
#include "data/loading/DanjiFetcherResult.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "tests/danji/interior/BlockModel.h"
#include "tests/scenarios/Viewer.h"

namespace plinth::danji {
namespace {

using namespace testing;
using enum DanjiCameraState;
using enum ObjectGroup;

// Gives the names in child order. A group that does not exist and one whose parts are hidden both
// give an empty list, so tests that must tell them apart ask FindGroup.
std::vector<std::string> ShownIn(const LevelParts& parts, ObjectGroup group) {
    std::vector<std::string> names;
    if (parts.FindGroup(group)) {
        for (const Ref<SceneObject>& part : parts.FindGroup(group)->Children())
            if (part->IsLive())
                names.push_back(part->Name());
    }
    return names;
}

// Counts only live walls; those hidden by an earlier view remain children of the unit and are left
// out.
int OtherLineWalls(DanjiHoRenderer& unit) {
    return int(std::ranges::count_if(unit.Object().Children(), [](const auto& child) {
        return child->IsLive() && child->Name().starts_with("Fakewall_");
    }));
}

class Interiors : public Viewer {
protected:
    void Open(std::string danjiId, int memoryMb = 8000) {
        Launch({.danjiId = std::move(danjiId), .options = {{"dong_id", "101동"}}, .memoryMb = memoryMb});
        WaitFor(DongView);
        // Taken from the first unit found, and taken again at each Open, so that it belongs to the
        // scene just launched.
        services = &Service<Scenes>().FindComponents<DanjiHoRenderer>().front()->Services();
    }

    // Throws when no unit matches, so callers can use the reference without a check.
    DanjiHoRenderer& Unit(std::string_view building, std::string_view number) const {
        for (const Ref<DanjiDongRenderer>& dong : services->buildings->Dongs()) {
            if (dong->Number() != building)
                continue;
            // A building's units are loaded on demand, so this comes before Hos is read.
            dong->LoadHos();
            for (const Ref<DanjiHoRenderer>& unit : dong->Hos())
                if (unit->Data().meta.호 == number)
                    return *unit;
        }
        throw MissingReference(std::string(number));
    }

    // Builds the model in place, with no selection and no camera move, which lets a test go
    // through many units quickly.
    DanjiHoModel& Generated(DanjiHoRenderer& unit) const {
        services->buildings->Models().GenerateHoModels(unit);
        return unit.Model();
    }

    const LevelParts& Enter(DanjiHoRenderer& unit) {
        services->manager.Selection().SelectHoRenderer(unit);
        WaitFor(WindowView);
        // The view state is reached before things have settled; the extra second lets them finish
        // before the parts are read.
        Seconds(1.1);
        return unit.Model().Level(0)->Parts();
    }

    UnitViews& Views() const { return services->manager.Views(); }

    const DanjiServices* services = nullptr;
};

TEST_F(Interiors, CloseInForTheWindowViewAndOpenUpForTheFloorPlan) {
    Open("1001");
    DanjiHoRenderer& unit = Unit("101", "301호");
    const LevelParts& parts = Enter(unit);
    const SceneObject& lamp = Service<Scenes>().FindComponents<DanjiHoInteriorLightController>().at(0)->Object();
    const Bounds building = services->selection.SelectedDong()->WorldBounds();

    // Holds the state expected in a window view that has not yet been preceded by a floor plan.
    const auto expectClosedIn = [&] {
        for (const ObjectGroup group : {Roof, ObjectGroup::Light, DoorFloor})
            EXPECT_THAT(ShownIn(parts, group), Not(IsEmpty())) << NameOf(group);
        EXPECT_FALSE(parts.openDoor->IsLive());
        EXPECT_EQ(parts.Wall()->shadowMode, ShadowMode::On);
        // An assertion, because the lines after it require both walls by name. It leaves only this
        // lambda, not the test.
        ASSERT_THAT(ShownIn(parts, FakeWall), ElementsAre("top", "bottom"));
        // The upper wall must reach the top of the whole building and the lower one its foot, not
        // just the unit's own storey.
        EXPECT_NEAR(parts.Pivot().Require<MeshRenderer>("top").WorldBounds().max.y, building.max.y, 0.01);
        EXPECT_NEAR(parts.Pivot().Require<MeshRenderer>("bottom").WorldBounds().min.y, building.min.y, 0.01);
        EXPECT_EQ(OtherLineWalls(unit), 3);
        // The lamp hangs 0.2 below the camera.
        EXPECT_TRUE(Approximately(lamp.Position(), services->camera->Position() - Vec3(0, 0.2f, 0)));
    };
    expectClosedIn();

    // The plan is opened, left and opened again without a pause, so the final state has to hold
    // after a quick change of views.
    OpenHoRoomDetail(*services, Views(), true, false);
    WaitFor(HoDetail);
    UnfocusHoDetail(*services, Views());
    WaitFor(WindowView);
    OpenHoRoomDetail(*services, Views(), true, false);
    Seconds(2);
    for (const ObjectGroup group : {Roof, ObjectGroup::Light, DoorFloor, FakeWall})
        EXPECT_THAT(ShownIn(parts, group), IsEmpty()) << NameOf(group);
    EXPECT_TRUE(parts.openDoor->IsLive());
    EXPECT_EQ(parts.Wall()->shadowMode, ShadowMode::Off);
    EXPECT_FALSE(lamp.IsLive());

    // After the floor plan, the walls above and below stay hidden; the other lines get walls beside the hidden ones.
    UnfocusHoDetail(*services, Views());
    WaitFor(WindowView);
    Seconds(1.1);
    EXPECT_THAT(ShownIn(parts, FakeWall), IsEmpty());
    // Hidden, not destroyed: both walls are still children of the group.
    EXPECT_EQ(parts.FindGroup(FakeWall)->ChildCount(), 2);
    EXPECT_EQ(OtherLineWalls(unit), 3);
    // Counts live and hidden walls together: 3 left hidden from the first window view and 3 made
    // for this one.
    EXPECT_EQ(std::ranges::count_if(unit.Object().Children(),
                                    [](const auto& child) { return child->Name().starts_with("Fakewall_"); }),
              6);

    Views().UnfocusWindowPoint();
    WaitFor(DongView);
    EXPECT_FALSE(parts.Pivot().IsLive());
    // Neither count can be negative, so a sum of 0 means that both kinds of wall are gone.
    EXPECT_EQ(parts.FindGroup(FakeWall)->ChildCount() + OtherLineWalls(unit), 0);
}

TEST_F(Interiors, OneLevelServesARoomTypeAndFacesOutOfEveryUnitHoweverItIsPlaced) {
    Open("1004");
    // Maps a room type to the wall mesh first seen for it.
    std::map<int, const Mesh*> walls;
    for (const char* number : {"201호", "202호", "203호", "204호", "301호", "302호"}) {
        SCOPED_TRACE(number);
        DanjiHoRenderer& unit = Unit("101", number);
        const DanjiHoModel& model = Generated(unit);
        const DanjiHoModelInterior& level = *model.Level(0);

        const Mesh* wall = level.Parts().Wall()->mesh.get();
        // The insertion keeps an existing entry, so the first unit of a type records its mesh and
        // later ones must have that very mesh, not an equal copy.
        EXPECT_EQ(walls.try_emplace(unit.Data().meta.룸타입id, wall).first->second, wall);
        const Bounds room = model.GetGeneratedHoModelingBounds();
        // With both extreme corners inside, the whole room lies within the unit's box.
        EXPECT_TRUE(unit.WorldBounds().Contains(room.min) && unit.WorldBounds().Contains(room.max));

        const WindowPoint window = MainWindow(unit.GetWorldWindowPoints()).value();
        // The unit's 향 is used as a turn about the vertical axis, in degrees; the main window must
        // face that way to within half a degree.
        EXPECT_LT(Angle(window.OutDir(), Euler(0, unit.Data().meta.향, 0) * axis::Forward), 0.5);
        // The level's window points are local, so its pivot carries them into the world before
        // they are compared with the unit's.
        const Vec3 drawn = level.Parts().Pivot().TransformPoint(
            std::ranges::find_if(level.WindowPoints(), &WindowPoint::IsLivingRoom)->Window);
        EXPECT_LT(Distance(window.Window, drawn), 0.001);
    }
    // Six units share two room types, so only two wall meshes exist among them.
    EXPECT_EQ(walls.size(), 2);
}

TEST_F(Interiors, AMissingOrUnfitPlanGivesTheEmptyModel) {
    Open("1004");
    DanjiHoRenderer& wallLess = Unit("101", "301호");
    // Edits the loaded plan before any model is generated from it. The data is kept by room type,
    // so the change affects every unit of that type.
    std::erase_if(services->danji.Loaded().HoModelData.at(wallLess.Data().meta.룸타입id).at(0).WallAndFloors,
                  [](const auto& mesh) { return mesh.name == "Wall"; });

    // Two units already lack a usable plan; the third was given one without a wall above.
    for (DanjiHoRenderer* unit : {&Unit("102", "301호"), &Unit("103", "303호"), &wallLess}) {
        const DanjiHoModel& model = Generated(*unit);
        EXPECT_TRUE(!model.HasHoModel() && model.HasHoModelFloor() && model.HasEmptyHoModelMesh())
            << unit->Object().Path();
        EXPECT_EQ(model.GetHoModelingBounds(0), Bounds{});
        // With no modelled room to measure, the bounds fall back to the unit's own box.
        EXPECT_EQ(model.GetGeneratedHoModelingBounds(), unit->WorldBounds());
    }
    EXPECT_THAT(Enter(wallLess).Pivot().Children(), IsEmpty());
}

TEST_F(Interiors, ADuplexShowsOneLevelAtATime) {
    Open("1001");
    DanjiHoModel& model = Generated(Unit("106", "2801호"));
    // Read before the level changes, since the same call then answers for the upper level.
    const float lowerEye = model.GetYPosition();

    model.SetActiveFloorIndex(1);
    EXPECT_FALSE(model.Level(0)->Parts().Pivot().IsLive());
    EXPECT_TRUE(model.Level(1)->Parts().Pivot().IsLive());
    EXPECT_NEAR(model.GetYPosition() - lowerEye, 3, 0.001);
}

TEST_F(Interiors, APlanIsSortedIntoGroupsAndMergedByMaterial) {
    Open("1001");
    const LevelParts& parts = Enter(Unit("101", "301호"));

    // The order matters here, unlike in the groups below that are compared as sets.
    EXPECT_THAT(ShownIn(parts, Wall), ElementsAre("Wall", "Edge_Top", "Edge_Bottom"));
    EXPECT_THAT(ShownIn(parts, Decal), UnorderedElementsAre("BalconyTiles", "BathroomTiles", "GateTiles"));
    EXPECT_THAT(ShownIn(parts, DoorFloor), IsSupersetOf({"GateSill", "LivingRoomSill"}));
    EXPECT_THAT(ShownIn(parts, Door), UnorderedElementsAre("현관문 [현관문]", "Wooden"));
    EXPECT_THAT(ShownIn(parts, Furniture), AllOf(Contains("Sofa [Sofa]"), Not(Contains(HasSubstr("Red")))));
    ASSERT_THAT(ShownIn(parts, Floor), IsSupersetOf({"floor_room", "floor_livingroom", "floor_bathroom"}));
    for (const Ref<SceneObject>& floor : parts.FindGroup(Floor)->Children())
        EXPECT_TRUE(floor->Require<MeshRenderer>().reflective) << floor->Name();

    // The archway to the dressing room came as a window too.
    const auto& plan = services->danji.Loaded().HoModelData.at(Unit("101", "301호").Data().meta.룸타입id).at(0);
    const auto windows = std::ranges::count(plan.Furnitures, 1, &DanjiHoModelData::FurnitureData::type);
    // One of the plan's windows is really the archway and gets no light: with 4 counted, 3 lights
    // are expected.
    EXPECT_THAT(ShownIn(parts, ObjectGroup::Light), Contains(StartsWith("Light_Window")).Times(int(windows) - 1));

    // With 4000 MB the group of lights is not even created, as opposed to being created and
    // hidden.
    Open("1001", 4000);
    EXPECT_FALSE(Generated(Unit("101", "301호")).Level(0)->Parts().FindGroup(ObjectGroup::Light));
}

TEST_F(Interiors, ADownloadedModelIsFurnishedOnceWithAllStandingOnItsFloorsWithinItsWalls) {
    Open("1002");
    // Building, unit, level index, and a piece that this level must contain. The last two rows are
    // the two levels of one duplex, whose model is asked for twice.
    const std::tuple<const char*, const char*, int, const char*> flats[] = {
        {"101", "301호", 0, "Table_S"},  {"101", "302호", 0, "Table_S"},  {"101", "303호", 0, "Table_S"},
        {"102", "301호", 0, "Table_S"},  {"102", "303호", 0, "Table_S"},  {"103", "301호", 0, "Table_S"},
        {"103", "1301호", 0, "Table_L"}, {"103", "1301호", 1, "BedSmall"}};
    for (const auto& [building, number, level, expected] : flats) {
        SCOPED_TRACE(fmt::format("{} {} level {}", building, number, level));
        const DanjiHoModel& model = Generated(Unit(building, number));
        ASSERT_TRUE(model.HasHoModel());
        const LevelParts& parts = model.Level(level)->Parts();
        EXPECT_THAT(ShownIn(parts, Furniture),
                    IsSupersetOf({expected, "Couch", "BedLarge", "Toilet(Clone)", "Basin(Clone)"}));
        // The front door belongs to the lowest level only: one leaf on level 0 and none on level
        // 1.
        EXPECT_THAT(ShownIn(parts, Door), Contains("door_leaf").Times(level == 0 ? 1 : 0));

        const Bounds walls = parts.Wall()->mesh->LocalBounds();
        for (const Ref<SceneObject>& lamp : parts.FindGroup(ObjectGroup::Light)->Children())
            EXPECT_TRUE(walls.Contains(lamp->LocalPosition())) << lamp->Name();
        for (const Ref<SceneObject>& piece : parts.FindGroup(Furniture)->Children()) {
            const MeshRenderer& drawn = *piece->GetComponentInChildren<MeshRenderer>();
            // Takes the piece's box to the world and from there into the pivot's space, where the
            // walls are measured.
            const Bounds bounds =
                drawn.mesh->LocalBounds().Transformed(parts.Pivot().WorldToLocal() * drawn.Object().LocalToWorld());
            // The box is shrunk by 1 on each side first, so a piece reaching 400.5 passes against
            // a wall at 400, while one reaching 402 does not.
            EXPECT_TRUE(walls.Contains(bounds.min + 1.f) && walls.Contains(bounds.max - 1.f)) << piece->Name();
            // These two need not touch the floor; other pieces must stand on it to within 1.
            if (piece->Name() != "chest_plate" && piece->Name() != "sink_basin")
                EXPECT_NEAR(bounds.min.y, walls.min.y, 1) << piece->Name();
        }
    }

    const LevelParts& parts = Enter(Unit("101", "301호"));
    EXPECT_LT(Distance(parts.Pivot().Require("Tub(Clone)").LocalScale(), Vec3(70, 1.25f, 150)), 0.01);
    EXPECT_THAT(ShownIn(parts, BaseDoor), IsEmpty());
    EXPECT_THAT(ShownIn(parts, ObjectGroup::Light),
                IsSupersetOf({"Light_LivingRoom [cuoch]", "Light_Window [window]"}));
}

TEST_F(Interiors, AModelThatCannotBeBuiltLeavesNothingBehindAndGivesTheEmptyModel) {
    Open("1002");
    DanjiHoRenderer& unit = Unit("101", "301호");
    const Mesh box = Block({0, 0, 0}, {800, 300, 600});
    // A model whose pieces cannot be paired, which makes the build fail with the error expected
    // below.
    SceneObject& headless = BlockModel().Add("wall_paper", {box}).Add("bed_large_mattless", {box}).Spawn();
    // Inactive renderers are counted too, so leftovers that were merely hidden would show up.
    const auto renderers = [] { return Service<Scenes>().FindComponents<Renderer>(Inactive::Include).size(); };
    // Counted after the model is spawned, so its own renderers are part of the figure.
    const std::size_t before = renderers();

    unit.Model().SetHoModels({headless});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("do not pair up")));
    EXPECT_EQ(renderers(), before);
    EXPECT_FALSE(headless.IsLive());
    // The unit can still be entered after the failure, and shows the empty model.
    EXPECT_THAT(Enter(unit).Pivot().Children(), IsEmpty());
}

}  // namespace
}  // namespace plinth::danji
