/*
 * Takes ModelhouseManager from loading through the character choice into the tour, on a gallery
 * scene packed into an archive for the test. The fixture's constructor calls Initialize, Begin and
 * FinalBegin, and its destructor End, FinalEnd and Release, so a test only runs frames until the
 * state that it needs. The manager asks for its bundle through a callback that reads `offered`,
 * which lets a test exchange the bundle after construction. The chosen character reaches the
 * manager through Preferences, under the key modelhouse_player.
 */
#include "modelhouse/core/ModelhouseManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/media/VideoPlayer.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "framework/messaging/FrameworkMessages.h"
#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseScreens.h"
#include "tests/ui/UiTest.h"
#include "ui/popups/ErrorExitUI.h"
#include "ui/popups/FrameworkUI.h"

namespace plinth::modelhouse {
namespace {

using namespace testing;

/// A gallery with three characters and the places the tour needs.
constexpr const char* Gallery = R"({"children": [
  {"name": "LightMappedPrefabs"},
  {"name": "ModelhouseCameraController", "Camera": {}, "CameraBrain": {}, "CameraBlendEventHelper": {},
   "ModelhouseCameraController": {"mainCamera": "../Follow"}},
  {"name": "Follow", "rotation": [40, 0, 0], "VirtualCamera": {"priority": 10}},
  {"name": "ZoneSpotRoot", "children": [
    {"name": "Entrance", "position": [4, 0, 2], "ModelhouseZoneSpot": {}},
    {"name": "Hall", "position": [4, 0, 8], "ModelhouseZoneSpot": {}},
    {"name": "Garden", "position": [-4, 0, 8], "ModelhouseZoneSpot": {}}]},
  {"name": "GlobalVolume", "Volume": {}},
  {"name": "CorvantaMeta"},
  {"name": "PointRoot", "children": [{"name": "StartCharacterPoint", "position": [4, 0, 2], "rotation": [0, 90, 0]}]},
  {"name": "ModelhousePlayerController", "ModelhousePlayerController": {}},
  {"name": "CharacterObjectsRoot", "children": [
    {"name": "Mina", "children": [{"name": "body"}]}, {"name": "Joon"}, {"name": "Sora"}]},
  {"name": "NPCSpawnPoints", "children": [
    {"name": "Lobby", "position": [1, 0, 1], "ModelhouseNpc": {"lookTransform": "Look"},
     "children": [{"name": "Look", "rotation": [0, 180, 0]}]},
    {"name": "Terrace", "position": [9, 0, 1], "ModelhouseNpc": {}},
    {"name": "Lounge", "position": [9, 0, 9], "ModelhouseNpc": {}}
  ]}
]})";

class Manager : public UiTest {
protected:
    Manager() {
        RegisterModelhouseComponents();
        RegisterModelhouseScreens(ui, manager, *this, input);
        SceneObject::Create("[ModelhouseIntro]").AddComponent<VideoPlayer>();
        SceneObject::Create("[BackgroundVimeo]").AddComponent<VideoPlayer>();
        // Subscribed before the manager starts, so that no completion is missed. A count, unlike a
        // flag, also shows whether the message came more than once.
        Dispatcher::Get<MessageLoadingComplete>().Add([this] { ++loadingCompleted; });
        manager.Initialize();
        manager.Begin();
        manager.FinalBegin();
    }

    ~Manager() override {
        manager.End(true);
        manager.FinalEnd(true);
        manager.Release(ReleaseReason::SESSION_END);
        // Lets a frame pass after the release while the members are still there, since they are
        // destroyed only after this body.
        RunFrames();
    }

    /// Until the character choice.
    void RunUntilChoice() {
        RunUntil([this] { return manager.state() == ModelhouseState::CharacterSelect; });
    }

    static Ref<SceneObject> Find(std::string_view path) { return Service<Scenes>().Find(path); }

    // Members are built in this order and destroyed in reverse. The manager takes the ones above
    // it, and its callback reads `offered`, so it has to stay below them all.
    AssetBundle bundle{
        WriteArchive({{"manifest.json", BundleManifest{.scenes = {"101.json"}}.ToJson()}, {"101.json", Gallery}})};
    PlinthDataProvider options{{.mode = PlinthMode::Modelhouse, .modelhouseId = "101", .campaignId = "5001"}};
    DiagnosticManager diagnostics{options.Options()};
    FrameworkUI frameworkScreens{ui};
    // The hook uses `manager`, which is declared further down. That works because it runs for a
    // scene being constructed, when the whole fixture exists. With minLoadingTime at 0 the scene
    // manager adds no wait of its own, so the wait that is measured below is the manager's.
    PlinthSceneManager scenes{{.minLoadingTime = 0}, [this](Scene& tour) {
                                  ConstructTourScene(tour, manager, input);
                                  return std::unique_ptr<SceneContext>();
                              }};
    AssetBundle* offered = &bundle;
    ModelhouseManager manager{ui, options, scenes, diagnostics, frameworkScreens, [this] { return offered; }};
    int loadingCompleted = 0;
};

TEST_F(Manager, SetsTheSceneUpNoSoonerThanTheCoverHasStoodItsTime) {
    // The intro has no address here, so its error lets the model house go on.
    RunUntil([] { return bool(Find("[WaitForLoadFinish]")); });
    // Counted from the moment the waiting object appears, so that the time spent on the intro does
    // not pass for loading time.
    const double loadBegan = Time::Now();
    RunUntilChoice();
    EXPECT_GE(Time::Now() - loadBegan, ModelhouseManager::MinimumLoadingSeconds);
    EXPECT_EQ(loadingCompleted, 1);

    // Neither object can be found during the choice. CorvantaMeta is there again once the tour has
    // started, as the next test checks.
    EXPECT_FALSE(Find("LightMappedPrefabs"));
    EXPECT_FALSE(Find("CorvantaMeta"));
    EXPECT_THAT(manager.characterObjects, SizeIs(3));
    EXPECT_TRUE(manager.ModelhouseCamera());
    EXPECT_EQ(manager.CampaignId(), 5001);
    TakeErrors();
}

TEST_F(Manager, TheTourStandsTheChosenCharacterAtTheStartAndTheOthersAsGuides) {
    RunUntilChoice();
    // Has to be written before StartTour, which uses the choice up: the key is gone afterwards, so
    // it cannot decide a later tour.
    Service<Preferences>().SetString("modelhouse_player", "Joon");
    manager.StartTour();
    RunFrames();

    const Ref<SceneObject> player = manager.Player();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Name(), "Player");
    // The place of StartCharacterPoint in the gallery.
    EXPECT_EQ(player->Position(), Vec3(4, 0, 2));
    EXPECT_EQ(player->Layer(), LayerIndex(ModelHouseLayer::ModelhouseCharacter));
    EXPECT_FALSE(Service<Preferences>().HasKey("modelhouse_player"));
    EXPECT_FALSE(Find("CharacterObjectsRoot/Joon"));
    EXPECT_TRUE(Find("CorvantaMeta"));

    // Two characters are left for three places: the last stays empty.
    std::vector<std::string> guides;
    // Look is Lobby's own child from the gallery; whatever else stands under a place was put there
    // as a guide.
    for (const char* place : {"Lobby", "Terrace", "Lounge"})
        for (const Ref<SceneObject>& child : Find(place)->Children())
            if (child->Name() != "Look")
                guides.push_back(child->Name());
    // Unordered, because which guide gets which place is left open. Only the places are filled in
    // order, which is why Lounge is the empty one.
    EXPECT_THAT(guides, UnorderedElementsAre("Mina", "Sora"));
    EXPECT_THAT(Find("Lounge")->Children(), IsEmpty());
    // Child 0 is Look, so the guide is child 1. It stands where Lobby stands but is turned by 180
    // degrees, as Look is, because Lobby names Look as its lookTransform.
    const Ref<SceneObject> lobbyGuide = Find("Lobby")->Child(1);
    EXPECT_NEAR(lobbyGuide->EulerAngles().y, 180, 0.01f);
    EXPECT_EQ(lobbyGuide->Position(), Vec3(1, 0, 1));
    TakeErrors();
}

TEST_F(Manager, AnUnknownChoiceWalksWithTheFirstCharacter) {
    RunUntilChoice();
    Service<Preferences>().SetString("modelhouse_player", "Nobody");
    manager.StartTour();
    RunFrames();
    // Mina, the first character in the gallery, is the only one with a child named body, so
    // finding it tells who was taken.
    EXPECT_TRUE(manager.Player()->FindChild("body"));
    TakeErrors();
}

TEST_F(Manager, TheTourFadesInFromWhiteAndReleasesTheScreen) {
    RunUntilChoice();
    manager.StartTour();
    const Ref<CanvasGroup> fader = ui.Find<ModelhouseMainUI>()->WhiteFader;
    RunFrames();
    // Soon after the start the screen is still nearly white and the fader catches all touches.
    // After 1.6 seconds more it must be fully clear and let them through, or the tour could not be
    // operated.
    EXPECT_GT(fader->alpha, 0.9f);
    EXPECT_TRUE(fader->blocksRaycasts);
    RunSeconds(1.6);
    EXPECT_EQ(fader->alpha, 0);
    EXPECT_FALSE(fader->blocksRaycasts);

    bool done = false;
    // A fade of no length is over within the call: the callback has run and alpha is 1 before
    // another frame passes.
    manager.RunWhiteFade(true, 0, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(fader->alpha, 1);
    EXPECT_TRUE(fader->blocksRaycasts);
    TakeErrors();
}

TEST_F(Manager, ASceneThatDoesNotLoadOpensTheFatalExitScreen) {
    // A readable archive whose only scene is 102, while the options ask for 101. The failure thus
    // lies in finding the scene and not in opening the bundle.
    AssetBundle another(
        WriteArchive({{"manifest.json", BundleManifest{.scenes = {"102.json"}}.ToJson()}, {"102.json", Gallery}}));
    offered = &another;
    RunUntil([this] { return ui.Find<ErrorExitUI>() && ui.Find<ErrorExitUI>()->IsVisible(); });
    // Waits out the minimum loading time as well, so that a setup merely held back by the cover
    // would have changed the state by now.
    RunSeconds(ModelhouseManager::MinimumLoadingSeconds);
    EXPECT_EQ(manager.state(), ModelhouseState::None);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no scene \"101\"")));
}

}  // namespace
}  // namespace plinth::modelhouse
