/*
 * Takes the model house manager through its whole course: loading a gallery from a bundle,
 * choosing a character, touring, and the fatal exit screen when the scene lacks something. The
 * fixture builds the bundle in memory and hands it over through a pointer that a test can redirect
 * before the first frames run. Tests then advance frames until a state or screen appears and
 * inspect scene objects, screens and logged errors. Checks on campaign codes and on the reflection
 * setting need no loaded scene.
 */
#include "modelhouse/ModelhouseManager.h"

#include "data/rest/NetworkManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Json.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "framework/messaging/FrameworkMessages.h"
#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/ModelhouseScreens.h"
#include "modelhouse/core/ModelhouseEventHelper.h"
#include "modelhouse/screens/ModelhouseCharacterScrollView.h"
#include "modelhouse/screens/ModelhouseInquireUI.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseSelectCharacter.h"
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
  {"name": "LoginCharacterPoint", "position": [-5, 0, -13]},
  {"name": "PointRoot", "children": [{"name": "StartCharacterPoint", "position": [4, 0, 2], "rotation": [0, 90, 0]}]},
  {"name": "ModelhousePlayerController", "ModelhousePlayerController": {}},
  {"name": "CharacterObjectsRoot", "children": [
    {"name": "Mina", "children": [{"name": "body"}]}, {"name": "Joon", "children": [{"name": "cap"}]},
    {"name": "Sora", "children": [{"name": "scarf"}]}]},
  {"name": "NPCSpawnPoints", "children": [
    {"name": "Lobby", "position": [1, 0, 1], "ModelhouseNpc": {"lookTransform": "Look"},
     "children": [{"name": "Look", "rotation": [0, 180, 0]}]},
    {"name": "Terrace", "position": [9, 0, 1], "ModelhouseNpc": {}},
    {"name": "Lounge", "position": [9, 0, 9], "ModelhouseNpc": {}}
  ]}
]})";

// Owns the manager with the services it works with and leads it through its life cycle. The
// manager is declared after the bundle, the providers and the scene manager that it refers to, so
// it is destroyed before them.
class Manager : public UiTest {
protected:
    Manager() {
        // Components and screens are registered before the manager begins, since the gallery names
        // its components as text and the manager opens its screens while running.
        RegisterModelhouseComponents();
        RegisterModelhouseScreens(ui, manager, *this, input, network);
        SceneObject::Create("[ModelhouseIntro]").AddComponent<VideoPlayer>();
        SceneObject::Create("[BackgroundVimeo]").AddComponent<VideoPlayer>();
        Instantiate(BuiltInAssets().Template("modelhouse/AudioController.json")).SetName("AudioController");
        Dispatcher::Get<MessageLoadingComplete>().Add([this] { ++loadingCompleted; });
        manager.Initialize();
        manager.Begin();
        manager.FinalBegin();
    }

    // Ends the stages that the constructor began, then runs frames while the manager and its
    // services still exist, since members are destroyed only after this body.
    ~Manager() override {
        manager.End(true);
        manager.FinalEnd(true);
        manager.Release(ReleaseReason::SESSION_END);
        RunFrames();
    }

    /// Until the character choice.
    void RunUntilChoice() {
        RunUntil([this] { return manager.state() == ModelhouseState::CharacterSelect; });
    }

    static Ref<SceneObject> Find(std::string_view path) { return Service<Scenes>().Find(path); }

    // The scene is found by its file name: modelhouseId "101" in the options below asks for
    // 101.json, which the manifest has to list.
    AssetBundle bundle{
        WriteArchive({{"manifest.json", BundleManifest{.scenes = {"101.json"}}.ToJson()}, {"101.json", Gallery}})};
    PlinthDataProvider options{{.mode = PlinthMode::Modelhouse, .modelhouseId = "101", .campaignId = "5001"}};
    NetworkManager network{options.Stage()};
    DiagnosticManager diagnostics{options.Options()};
    FrameworkUI frameworkScreens{ui};
    // With no loading time of its own here, the scene manager adds nothing to the manager's
    // minimum. The function names manager, which is declared further down; that works because it
    // runs when a scene loads, after construction is over.
    PlinthSceneManager scenes{{.minLoadingTime = 0}, [this](Scene& tour) {
                                  ConstructTourScene(tour, manager, input, options);
                                  return std::unique_ptr<SceneContext>();
                              }};
    // The manager asks for the bundle through a function that reads this pointer, so a test can
    // set another bundle after construction as long as loading has not begun.
    AssetBundle* offered = &bundle;
    ModelhouseManager manager{ui, options, scenes, diagnostics, frameworkScreens, [this] { return offered; }};
    int loadingCompleted = 0;
};

TEST_F(Manager, SetsTheSceneUpNoSoonerThanTheCoverHasStoodItsTime) {
    // The intro has no address here, so its error lets the model house go on.
    RunUntil([] { return bool(Find("[WaitForLoadFinish]")); });
    // The clock starts only when the waiting object has appeared, so the time the intro took does
    // not help to fill the minimum.
    const double loadBegan = Time::Now();
    RunUntilChoice();
    EXPECT_GE(Time::Now() - loadBegan, ModelhouseManager::MinimumLoadingSeconds);
    EXPECT_EQ(loadingCompleted, 1);

    // Both are in the gallery but cannot be found during the choice. CorvantaMeta can be found
    // again once the tour has started.
    EXPECT_FALSE(Find("LightMappedPrefabs"));
    EXPECT_FALSE(Find("CorvantaMeta"));
    EXPECT_THAT(manager.CharacterObjects(), SizeIs(3));
    EXPECT_TRUE(manager.SceneParts().ModelhouseCamera());
    EXPECT_EQ(manager.Campaign().CampaignId(), 5001);
    TakeErrors();
}

TEST_F(Manager, TheTourStandsTheChosenCharacterAtTheStartAndTheOthersAsGuides) {
    RunUntilChoice();
    // The choice is passed to the tour; a name left on the device from before does not decide, and goes.
    Service<Preferences>().SetString("modelhouse_player", "Mina");
    manager.StartTour("Joon");
    RunFrames();

    const Ref<SceneObject> player = manager.Player();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Name(), "Player");
    // This is the position of StartCharacterPoint in the gallery.
    EXPECT_EQ(player->Position(), Vec3(4, 0, 2));
    EXPECT_EQ(player->Layer(), LayerIndex(ModelHouseLayer::ModelhouseCharacter));
    EXPECT_FALSE(Service<Preferences>().HasKey("modelhouse_player"));
    // The avatar is the copy of Joon, whose cap only he wears; the templates go.
    EXPECT_TRUE(player->FindChild("cap"));
    // In the gallery only Mina has a body and only Sora a scarf, so these children tell whose copy
    // was taken.
    EXPECT_FALSE(player->FindChild("body") || player->FindChild("scarf"));
    EXPECT_THAT(Find("CharacterObjectsRoot")->Children(), IsEmpty());
    EXPECT_TRUE(Find("CorvantaMeta"));

    // Two characters are left for three places: the last stays empty.
    std::vector<std::string> guides;
    // Look belongs to the gallery itself and is skipped; any other child of a place is a guide
    // that was put there.
    for (const char* place : {"Lobby", "Terrace", "Lounge"})
        for (const Ref<SceneObject>& child : Find(place)->Children())
            if (child->Name() != "Look")
                guides.push_back(child->Name());
    // Which guide stands at which place is left open, so the order is not compared.
    EXPECT_THAT(guides, UnorderedElementsAre("Mina", "Sora"));
    EXPECT_THAT(Find("Lounge")->Children(), IsEmpty());
    // Look is child 0 of the Lobby, so the guide added after it is child 1. Its 180 degrees come
    // from Look, which the place names as lookTransform, while its position is that of the place.
    const Ref<SceneObject> lobbyGuide = Find("Lobby")->Child(1);
    EXPECT_NEAR(lobbyGuide->EulerAngles().y, 180, 0.01f);
    EXPECT_EQ(lobbyGuide->Position(), Vec3(1, 0, 1));
    TakeErrors();
}

TEST_F(Manager, AnUnknownChoiceWalksWithTheFirstCharacter) {
    RunUntilChoice();
    manager.StartTour("Nobody");
    RunFrames();
    // The body marks Mina, the first child of CharacterObjectsRoot.
    EXPECT_TRUE(manager.Player()->FindChild("body"));
    TakeErrors();
}

TEST_F(Manager, TheTourFadesInFromWhiteAndReleasesTheScreen) {
    RunUntilChoice();
    manager.StartTour();
    const Ref<CanvasGroup> fader = ui.Find<ModelhouseMainUI>()->WhiteFader;
    RunFrames();
    EXPECT_GT(fader->alpha, 0.9f);
    // The fader catches taps while it is white. If it kept doing so after fading out, nothing
    // beneath it could be tapped.
    EXPECT_TRUE(fader->blocksRaycasts);
    RunSeconds(1.6);
    EXPECT_EQ(fader->alpha, 0);
    EXPECT_FALSE(fader->blocksRaycasts);

    bool done = false;
    // A fade of no length is finished before the call returns: done is set and the screen is white
    // without a frame in between.
    manager.RunWhiteFade(true, 0, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(fader->alpha, 1);
    EXPECT_TRUE(fader->blocksRaycasts);
    TakeErrors();
}

TEST_F(Manager, ASceneThatDoesNotLoadOpensTheFatalExitScreen) {
    // The bundle is sound but holds only scene 102, while the options ask for 101.
    AssetBundle another(
        WriteArchive({{"manifest.json", BundleManifest{.scenes = {"102.json"}}.ToJson()}, {"102.json", Gallery}}));
    offered = &another;
    RunUntil([this] { return ui.Find<ErrorExitUI>() && ui.Find<ErrorExitUI>()->IsVisible(); });
    // Waits out the minimum loading time as well, to see that the manager does not go on to the
    // choice after the error.
    RunSeconds(ModelhouseManager::MinimumLoadingSeconds);
    EXPECT_EQ(manager.state(), ModelhouseState::None);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no scene \"101\"")));
}

/// The gallery without the object at `path` ("PointRoot/StartCharacterPoint"), without a component of it
/// ("GlobalVolume#Volume"), without a field of that component ("Rig#Controller.camera") or without its children
/// ("CharacterObjectsRoot/*").
std::string GalleryWithout(std::string_view path) {
    std::string_view component, field;
    // The path is taken apart from the outside in. "Rig#Controller.camera" gives the path "Rig",
    // then the component "Controller" and the field "camera". The dot is looked for only behind
    // the hash, so one in an object's name would do no harm.
    if (const std::size_t hash = path.find('#'); hash != std::string_view::npos) {
        component = path.substr(hash + 1);
        path = path.substr(0, hash);
    }
    if (const std::size_t dot = component.find('.'); dot != std::string_view::npos) {
        field = component.substr(dot + 1);
        component = component.substr(0, dot);
    }
    const bool childrenOnly = path.ends_with("/*");
    if (childrenOnly)
        path.remove_suffix(2);

    Json scene = Json::parse(Gallery);
    // Points to the array that holds the object. An element can only be erased through its array,
    // so this and the index are kept from the last step of the walk.
    Json* siblings = nullptr;
    Json* object = &scene;
    std::size_t index = 0;
    // Goes one level down per name. For "PointRoot/StartCharacterPoint" the first round finds
    // PointRoot among the gallery's children, and the second leaves siblings at PointRoot's
    // children with index 0.
    for (const std::string_view name : Split(path, '/')) {
        siblings = &object->at("children");
        const auto found = std::ranges::find_if(*siblings, [&](const Json& child) { return child["name"] == name; });
        // A misspelt path must fail here; otherwise a test would run with a complete gallery.
        if (found == siblings->end())
            throw std::invalid_argument(fmt::format("The gallery has no {}", path));
        index = std::size_t(found - siblings->begin());
        object = &*found;
    }
    // The narrowest part named is the one removed: a field before its component, a component
    // before the children, and the whole object only when nothing else was given.
    if (!field.empty())
        object->at(std::string(component)).erase(std::string(field));
    else if (!component.empty())
        object->erase(std::string(component));
    else if (childrenOnly)
        (*object)["children"] = Json::array();
    else
        siblings->erase(index);
    return scene.dump();
}

// The parameter is a path as GalleryWithout takes it, so each listed value runs the test with one
// thing missing.
class ManagerWithout : public Manager, public WithParamInterface<const char*> {};

TEST_P(ManagerWithout, EndsOnTheFatalExitScreenWhoseButtonLeaves) {
    AssetBundle lacking(WriteArchive({{"manifest.json", BundleManifest{.scenes = {"101.json"}}.ToJson()},
                                      {"101.json", GalleryWithout(GetParam())}}));
    offered = &lacking;
    RunUntil([this] { return ui.Find<ErrorExitUI>() && ui.Find<ErrorExitUI>()->IsVisible(); });
    // The extra second would show a choice that still opens behind the exit screen.
    RunSeconds(1);
    EXPECT_EQ(manager.state(), ModelhouseState::None);
    EXPECT_FALSE(ui.Find<ModelhouseSelectCharacter>());
    // The log names the object, or the reference of its component that is missing.
    const std::string_view path = GetParam();
    const std::size_t dot = path.find('.');
    const std::string named = fmt::format("{}{}", path.substr(0, std::min(path.find('#'), path.find("/*"))),
                                          dot == std::string_view::npos ? "" : path.substr(dot));
    // Exactly one error is expected, so a missing object must not set off further ones.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(named)));
    TapText("나가기");
    EXPECT_EQ(quits, 1);
}

// An object that is gone and one that merely lacks its component are separate cases, because a
// lookup by name succeeds in the second.
INSTANTIATE_TEST_SUITE_P(EachObjectTheTourNeeds, ManagerWithout,
                         Values("ModelhousePlayerController", "ModelhousePlayerController#ModelhousePlayerController",
                                "CharacterObjectsRoot", "CharacterObjectsRoot/*", "PointRoot/StartCharacterPoint",
                                "LoginCharacterPoint", "ModelhouseCameraController",
                                "ModelhouseCameraController#Camera",
                                "ModelhouseCameraController#ModelhouseCameraController.mainCamera", "ZoneSpotRoot",
                                "LightMappedPrefabs", "GlobalVolume#Volume"));

TEST_F(Manager, TheSecondCharacterChosenEntersBehindAWhiteFade) {
    RunUntilChoice();
    Settle();
    ModelhouseSelectCharacter& choice = *ui.Find<ModelhouseSelectCharacter>();
    std::vector<std::string> cells, dots;
    // The choice makes one cell and one dot for each of the gallery's three characters, numbered
    // from 0 in the order of the gallery.
    for (const Ref<SceneObject>& cell : Find("LoginCharacterPoint")->Children())
        cells.push_back(cell->Name());
    for (const Ref<SceneObject>& dot : choice.selectedDotToggle->Object().Children())
        dots.push_back(dot->Name());
    EXPECT_THAT(cells, ElementsAre("[CharacterScrollCell_00]", "[CharacterScrollCell_01]", "[CharacterScrollCell_02]"));
    EXPECT_THAT(dots, ElementsAre("Dot_0", "Dot_1", "Dot_2"));
    ASSERT_TRUE(manager.GetSelectSound());
    EXPECT_EQ(choice.selectedDotToggle->Object().Child(1).Require<AudioSource>().clip, manager.GetSelectSound());
    // Before any scrolling the first page is the chosen one.
    EXPECT_EQ(choice.PlayerName, "Mina");
    EXPECT_TRUE(Find("[CharacterScrollCell_00]/character"));

    // Pages count from 0, so page 1 is Joon. The qualified name calls Pager's own ScrollTo even if
    // the scroll view has one of the same name.
    choice.scrollView->Pager::ScrollTo(1, 0.4f);
    Settle();
    TapText("입장하기");
    const Ref<CanvasGroup> fader = ui.Find<ModelhouseMainUI>()->WhiteFader;
    // Half white after 0.75 seconds fits a fade of about 1.5. The state must not change before the
    // screen is fully white, so the choice is still on here; the next 0.8 seconds bring the total
    // to 1.55, past the end of the fade.
    RunSeconds(0.75);
    EXPECT_NEAR(fader->alpha, 0.5f, 0.05f);
    EXPECT_EQ(manager.state(), ModelhouseState::CharacterSelect);
    RunSeconds(0.8);
    EXPECT_EQ(manager.state(), ModelhouseState::MetaMain);
    EXPECT_FALSE(choice.IsVisible());
    // The cap and the missing body show that the page scrolled to was used, and not Mina, who was
    // chosen at first.
    EXPECT_EQ(manager.Player()->FindChild("body"), nullptr);
    EXPECT_TRUE(manager.Player()->FindChild("cap"));
    EXPECT_TRUE(Find("ModelhousePlayerController/Player"));
    EXPECT_FALSE(Service<Preferences>().HasKey("modelhouse_player"));
    // The cells stood under a point of the scene and not on a screen, so closing the choice has to
    // clear them away too.
    EXPECT_FALSE(Find("LoginCharacterPoint/[CharacterScrollCell_00]"));
    TakeErrors();
}

TEST_F(Manager, AFormVolumeOfTheSceneOpensTheFormAndTheDoorVolumesDoNothing) {
    std::vector<std::pair<ModelhouseState, ModelhouseState>> states;
    ModelhouseEventHelper::Events().OnChangeState.Add(
        [&](ModelhouseState previous, ModelhouseState next) { states.emplace_back(previous, next); });
    RunUntilChoice();
    manager.StartTour();
    RunFrames();
    EXPECT_THAT(states, ElementsAre(Pair(ModelhouseState::None, ModelhouseState::CharacterSelect),
                                    Pair(ModelhouseState::CharacterSelect, ModelhouseState::MetaMain)));

    // Door events come from the same source as the form's event but must not open a screen.
    ModelhouseEventHelper::SceneControlEvent(SceneControlEventType::OpenInfinityWallDoor);
    ModelhouseEventHelper::SceneControlEvent(SceneControlEventType::CloseInfinityWallDoor);
    EXPECT_FALSE(ui.Find<ModelhouseInquireUI>());
    ModelhouseEventHelper::SceneControlEvent(SceneControlEventType::OpenInqurieUI);
    // Asserted rather than expected, because the lines below go through the pointer.
    ASSERT_TRUE(ui.Find<ModelhouseInquireUI>());
    EXPECT_TRUE(ui.Find<ModelhouseInquireUI>()->IsVisible());
    ui.Close<ModelhouseInquireUI>();
    // The handler writes to a local vector, while the events are reached through a static function
    // and outlast the test body. It has to go before the fixture's destructor ends the manager,
    // which could report another change.
    ModelhouseEventHelper::Events().OnChangeState.Clear();
    TakeErrors();
}

// Analytics refuses an event that names a key twice, and adds the host's campaign to every event by itself.
TEST_F(Manager, TheCampaignCodeIsAddedOnlyWhereTheHostsAnalyticsDoNotNameOne) {
    // The code comes from campaignId in the fixture's options, as analytics has no campaign set
    // yet.
    EventAttributes own;
    manager.Campaign().AddCampaignCode(own);
    EXPECT_THAT(own, ElementsAre(Pair("ad_code", "5001")));

    // Once analytics has a campaign of its own, the list stays empty: neither 7007 nor 5001 is
    // added.
    Service<AWSPinpointManager>().SetSettings({.campaignId = "7007"});
    EventAttributes hosts;
    manager.Campaign().AddCampaignCode(hosts);
    EXPECT_THAT(hosts, IsEmpty());
}

TEST(Reflection, IsAllowedFromSystemLevelThirtyOnTheMiddleTier) {
    using enum PlinthQualitySetting::Quality;
    // Both conditions must hold. API-33 is high enough but fails on the Low tier, and API-29 on
    // VeryHigh meets neither. "310 build" passes on Medium, so the level is not looked for only
    // behind "API-". Texts without a number, even an empty one, must give an answer and not an
    // error.
    const std::tuple<std::string_view, PlinthQualitySetting::Quality, bool> cases[] = {
        {"Android OS 11 / API-30 (RP1A)", Medium, true},
        {"Android OS 10 / API-29 (QP1A)", VeryHigh, false},
        {"Android OS 13 / API-33 (TQ3A)", Low, false},
        {"310 build", Medium, true},
        {"iPadOS", VeryHigh, false},
        {"", VeryHigh, false},
    };
    for (const auto& [system, quality, allowed] : cases)
        EXPECT_EQ(ReflectionAllowed(system, quality), allowed) << system;
}

}  // namespace
}  // namespace plinth::modelhouse
