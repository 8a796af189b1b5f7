/*
 * Packs the gallery's bundle from its sources and checks the scene inside it against what the mode
 * needs. One test packs twice to compare the bytes; the others each instantiate the scene afresh
 * from one shared bundle. They look up objects by name, cast rays at the floors, search paths on
 * the bundle's navigation mesh and measure the colours of drawn views.
 */
#include "content/modelhouse/gallery/Gallery.h"
#include "content/modelhouse/gallery/Layers.h"
#include "engine/assets/AssetBundle.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Volume.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/system/Screen.h"
#include "modelhouse/ModelhouseComponents.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace plinth::content::modelhouse {
namespace {

using testing::ElementsAre;

// Packs on the first call and keeps the result until the program ends, so the tests share one
// packing and the reference stays valid.
const tools::PackedBundle& Packed() {
    static const tools::PackedBundle packed = PackGallery(PLINTH_CONTENT_SOURCES);
    return packed;
}

TEST(GalleryBundle, PacksTheSameBytesEveryTime) {
    const tools::PackedBundle again = PackGallery(PLINTH_CONTENT_SOURCES);
    EXPECT_EQ(again.hash, Packed().hash);
    // Compared inside EXPECT_TRUE so that a difference does not print the bytes.
    EXPECT_TRUE(again.bytes == Packed().bytes);
}

/// The scene as the mode finds it once the bundle has loaded.
class GalleryScene : private HeadlessContext, public EngineTest {
protected:
    // Members are initialised in the order they are declared, whatever this list says: the
    // components are registered, the bundle is opened, and only then is the scene instantiated,
    // which needs both. Keep `registered` and `bundle` declared above `scene`.
    GalleryScene() : bundle(Packed().bytes), scene(Instantiate(bundle.LoadScene(SceneName))) {}

    // The names keep the order of the children, which the ElementsAre checks depend on, so
    // reordering objects in the scene fails them too.
    std::vector<std::string> ChildNames(std::string_view path) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : scene.Require(path).Children())
            names.push_back(child->Name());
        return names;
    }

    /// The mode's own components, which the scene names.
    const bool registered = (::plinth::modelhouse::RegisterModelhouseComponents(), true);
    AssetBundle bundle;
    SceneObject& scene;
};

TEST_F(GalleryScene, HoldsWhatTheModeLooksUpWhereItLooks) {
    // A name passes either as a path from the scene's root or as a descendant at any depth.
    for (const char* path : {"ModelhousePlayerController", "LightMappedPrefabs", "ZoneSpotRoot",
                             "BeaconInteractionsRoot", "CharacterObjectsRoot", "NPCSpawnPoints", "CorvantaMeta",
                             "GalleryLoader", "PointRoot/StartCharacterPoint", "LoginCharacterPoint", "WayPoints"})
        EXPECT_TRUE(scene.FindChild(path) || scene.FindDescendant(path)) << path;
    // These two are asked for together with their components, as the name alone would not be
    // enough.
    scene.Require<Camera>("ModelhouseCameraController");
    scene.Require<Volume>("GlobalVolume");

    EXPECT_THAT(ChildNames("ZoneSpotRoot"), ElementsAre("Lobby", "SampleHouse", "Terrace", "Lounge"));
    EXPECT_GE(scene.Require("WayPoints").ChildCount(), 2);

    const std::vector<Ref<SceneObject>> spawns = scene.Require("NPCSpawnPoints").Children();
    EXPECT_EQ(spawns.size(), 2);
    for (const Ref<SceneObject>& spawn : spawns) {
        // Cuts the scene's own path and the slash after it, because Require looks from the scene
        // down: under a scene "A", "A/NPCSpawnPoints/B" becomes "NPCSpawnPoints/B".
        EXPECT_THAT(ChildNames(spawn->Path().substr(scene.Path().size() + 1)),
                    ElementsAre("lookTransform", "beaconPoint"));
        EXPECT_GT(spawn->Require("beaconPoint").Position().y, 1.8f) << spawn->Name();
    }
}

// The mode switches these off before the tour, so nothing that it needs may lie below them.
TEST_F(GalleryScene, KeepsWhatIsLookedUpOutOfWhatIsSwitchedOff) {
    for (const char* switchedOff : {"CorvantaMeta", "LightMappedPrefabs"})
        scene.Require(switchedOff).ForEachDescendant([&](SceneObject& object) {
            // The names of both groups are in the list as well, so neither may lie inside the
            // other. A group itself is let through by its identity and not its name, so a second
            // object of that name below it still fails.
            for (const char* name :
                 {"ModelhousePlayerController", "ModelhouseCameraController", "ZoneSpotRoot", "BeaconInteractionsRoot",
                  "CharacterObjectsRoot", "NPCSpawnPoints", "GlobalVolume", "GalleryLoader", "PointRoot",
                  "StartCharacterPoint", "LoginCharacterPoint", "WayPoints", "LightMappedPrefabs", "CorvantaMeta"})
                EXPECT_TRUE(object.Name() != name || &object == &scene.Require(switchedOff)) << object.Path();
        });
}

TEST_F(GalleryScene, StandsOnFloorsWithinWallsThatRaysHit) {
    // Asks for at least three pieces, so that the loops over floors and walls cannot pass on an
    // empty group.
    const auto pieces = [&](std::string_view group) {
        std::vector<Ref<SceneObject>> found = scene.Require(group).Children();
        EXPECT_GE(found.size(), 3) << group;
        return found;
    };
    for (const Ref<SceneObject>& floor : pieces("Architecture/Floors")) {
        EXPECT_EQ(floor->Layer(), layers::ModelhouseFloor) << floor->Name();
        EXPECT_TRUE(floor->GetComponent<MeshRenderer>() && floor->GetComponent<Collider>()) << floor->Name();
    }
    // Walls need only a collider here, while floors must be drawn as well.
    for (const Ref<SceneObject>& wall : pieces("Architecture/Walls")) {
        EXPECT_EQ(wall->Layer(), layers::ModelhouseWall) << wall->Name();
        EXPECT_TRUE(wall->GetComponent<Collider>()) << wall->Name();
    }

    // Where visitors stand and walk, a ray down meets a floor and nothing else first.
    RunFrames();
    std::vector<Ref<SceneObject>> standing = scene.Require("WayPoints").Children();
    for (const char* group : {"ZoneSpotRoot", "NPCSpawnPoints"})
        std::ranges::copy(scene.Require(group).Children(), std::back_inserter(standing));
    standing.push_back(scene.Require("PointRoot/StartCharacterPoint"));
    standing.push_back(scene.Require("LoginCharacterPoint"));
    for (const Ref<SceneObject>& place : standing) {
        const std::string point = place->Path();
        const Vec3 at = place->Position();
        // The ray starts 1 above the place and is 2 long, so it finds a floor down to 1 below.
        // Starting higher up means that a collider lying over the floor is hit first and fails the
        // layer check.
        const RaycastHit hit = Physics::Raycast({at + Vec3(0, 1, 0), {0, -1, 0}}, 2);
        // Stops the test on a miss, since the next line reads the object that was hit.
        ASSERT_TRUE(hit) << point;
        EXPECT_EQ(hit.Object().Layer(), layers::ModelhouseFloor) << point;
    }
}

// A visitor walks from the door through every stop of the tour, into the flat and out to the terrace.
TEST_F(GalleryScene, LetsVisitorsWalkTheWholeTour) {
    const auto mesh = NavMesh::Load(bundle, "gallery/navigation/Gallery.bin");
    // Every path is searched from the starting point, not from the stop before, so one unreachable
    // stop does not hide the state of the others.
    std::vector<Ref<SceneObject>> stops = scene.Require("WayPoints").Children();
    std::ranges::copy(scene.Require("ZoneSpotRoot").Children(), std::back_inserter(stops));
    const std::optional<NavPoint> start = mesh->Nearest(scene.Require("PointRoot/StartCharacterPoint").Position());
    // The nearest point is optional and is dereferenced for each path below.
    ASSERT_TRUE(start);

    std::vector<Vec3> corners;
    for (const Ref<SceneObject>& stop : stops) {
        EXPECT_EQ(mesh->FindPath(*start, stop->Position(), corners), PathStatus::Complete) << stop->Path();
        // The path's last corner is compared with the stop itself, since the path ends on the mesh
        // and the stop may lie a little off it.
        EXPECT_LT(Distance(corners.back(), stop->Position()), 0.3f) << stop->Path();
    }
}

// The avatar can walk to each beacon's stop point, and standing there it is inside the beacon's volume.
TEST_F(GalleryScene, StopsAtEachBeaconWhereTheAvatarCanWalkInsideItsVolume) {
    const auto mesh = NavMesh::Load(bundle, "gallery/navigation/Gallery.bin");
    const std::optional<NavPoint> start = mesh->Nearest(scene.Require("PointRoot/StartCharacterPoint").Position());
    ASSERT_TRUE(start);
    const std::vector<Ref<SceneObject>> beacons = scene.Require("BeaconInteractionsRoot").Children();
    // Fixes the number of beacons, which also keeps the loop below from passing on none.
    EXPECT_EQ(beacons.size(), 4);
    std::vector<Vec3> corners;
    for (const Ref<SceneObject>& beacon : beacons) {
        const Vec3 stop = beacon->Require("stopPoint").Position();
        EXPECT_EQ(mesh->FindPath(*start, stop, corners), PathStatus::Complete) << beacon->Name();
        // Much tighter than the 0.3 allowed for the stops of the tour.
        EXPECT_LT(Distance(corners.back(), stop), 0.05f) << beacon->Name();
        // Tested half a unit above the stop, so that a point on the ground is not judged right at
        // the volume's lower face. The collider's bounds are what counts, not its exact shape.
        EXPECT_TRUE(beacon->Require<Collider>().WorldBounds().Contains(stop + Vec3(0, 0.5f, 0))) << beacon->Name();
    }
}

/// Views that a visitor sees, drawn through the scene's own camera. With PLINTH_PICTURES naming a folder, each is
/// also written there, for a person to look at.
TEST_F(GalleryScene, IsBrightAndWarmWhereverVisitorsLook) {
    // A place to stand and a point to look at; the name labels failures and the picture's file.
    struct View {
        const char* name;
        Vec3 eye, target;
    };
    const View views[] = {
        {"lobby", {0, 1.7f, -13.8f}, {0, 1.2f, 0}},
        {"welcome", {-3.5f, 1.6f, -9}, {-5.2f, 1.2f, -14}},
        {"hall", {5, 2.4f, -5}, {-2, 0.8f, 4}},
        {"living", {-10, 1.6f, -1}, {-17, 0.8f, 3}},
        {"bedroom", {-14.8f, 1.7f, -3.6f}, {-19.5f, 0.7f, -7.2f}},
        {"terrace", {-9, 1.7f, 7}, {-16, 0.8f, 12}},
        {"lounge", {9, 1.7f, 4}, {16, 1, 12}},
        {"exhibition", {9, 1.8f, -1}, {16, 1.2f, -12}},
        {"signs", {1, 1.7f, -13}, {-5, 1.6f, -5}},
    };
    drawing = true;
    Screen::Resize({540, 960});
    Camera& camera = scene.Require<Camera>("ModelhouseCameraController");
    // Null when the variable is not set; the views are then still checked, but nothing is written.
    const char* folder = std::getenv("PLINTH_PICTURES");
    for (const View& view : views) {
        camera.Object().SetPosition(view.eye);
        camera.Object().LookAt(view.target);
        // The camera has just moved, so frames must run before the capture or it would show the
        // view before.
        RunFrames(2);
        const Image picture = Service<RenderSystem>().Capture();

        Vec3 sum{};
        for (int y = 0; y < picture.Size().y; ++y)
            for (int x = 0; x < picture.Size().x; ++x) {
                const Color pixel = picture.Pixel(x, y);
                sum += Vec3(pixel.r, pixel.g, pixel.b);
            }
        // The mean colour of the whole picture, 540 by 960 or 518400 pixels, so a small dark
        // corner does not fail a view.
        const Vec3 mean = sum / float(picture.Size().x * picture.Size().y);
        // Bright means that the three channels average over a half, and warm that red is no less
        // than blue. A mean of 0.7, 0.6, 0.5 passes both; 0.5, 0.6, 0.7 is as bright but too blue.
        EXPECT_GT((mean.x + mean.y + mean.z) / 3, 0.5f) << view.name;
        EXPECT_GE(mean.x, mean.z) << view.name;
        if (folder)
            WriteFileAtomically(std::filesystem::path(folder) / fmt::format("{}.png", view.name), picture.EncodePng());
    }

    // Comes after all the views, because it hides the ceiling and resizes the screen, which would
    // change what they measure. The plan is only written, not checked.
    if (folder) {
        // From above, without the ceiling, as a plan of the whole.
        scene.Require("Architecture/Ceiling").SetActive(false);
        Screen::Resize({1080, 2340});
        camera.Object().SetPosition({0, 34, -26});
        camera.Object().LookAt({0, 0, 0});
        RunFrames(2);
        WriteFileAtomically(std::filesystem::path(folder) / "overview.png",
                            Service<RenderSystem>().Capture().EncodePng());
    }
}

}  // namespace
}  // namespace plinth::content::modelhouse
