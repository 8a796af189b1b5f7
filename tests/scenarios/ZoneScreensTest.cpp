/*
 * Drives the zone screen and the tour map over a running tour, and checks their texts, their
 * buttons and the walk that each can start. Start stops at the entrance, where the avatar has no
 * zone yet; Enter goes on until it stands in the lobby. A test calls one of them first, because
 * Open works through the tour that Start finds. What the screens show is read from scene objects
 * by name, and their analytics from the requests that reached the service.
 */
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Scenes.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/legacy/ModelhouseMapUI.h"
#include "modelhouse/legacy/ModelhouseZoneUI.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "tests/scenarios/Viewer.h"

namespace plinth {
namespace {

using namespace modelhouse;
using namespace testing;

/// The zone screen and the tour map, opened over the tour as a screen of the tour would open them.
class ZoneScreens : public Viewer {
protected:
    void Start() {
        Launch({.mode = "Modelhouse", .options = {{"modelhouse_id", "101"}, {"campaign_id", "5001"}}});
        // The entrance's text shows that the tour screen is up; the lines below dereference it
        // without a check.
        Drive().WaitText("입장하기");
        tour = Service<Scenes>().FindComponent<ModelhouseMainUI>();
        manager = &tour->Manager();
    }

    void Enter() {
        Start();
        Seconds(1);
        Drive().TapText("입장하기");
        Drive().WaitState("MetaMain");
        Drive().WaitText("화면을 누르면 시작해요");
        Seconds(2);
        Drive().TapText("화면을 누르면 시작해요");
        // Tapping the tutorial away is not enough: the screens close at once while there is no
        // current zone, so a test that wants them open must wait for one.
        WaitUntil([&] { return bool(manager->Stations().CurrentZoneSpot()); }, "the lobby's zone");
    }

    template <class Screen>
    Screen& Open() {
        // UICollection cannot be called from here, but a derived struct may republish it. The
        // pointer taken through Access is still a pointer to a member of ScreenUI, so it can be
        // applied to the tour, which is no Access.
        struct Access : ScreenUI {
            using ScreenUI::UICollection;
        };
        return (*tour.*&Access::UICollection)().template Open<Screen>();
    }

    std::string TextOf(const ScreenUI& screen, std::string_view name) {
        Ref<Text> found;
        // The assignment is part of the condition, so an object of that name without a Text is
        // passed over and the search goes on. The name must exist with a Text somewhere below the
        // screen, as the result is dereferenced.
        screen.Object().AnyDescendant(
            [&](SceneObject& it) { return it.Name() == name && (found = it.GetComponent<Text>()); });
        return std::string(found->GetText());
    }

    static SceneObject& Child(const ScreenUI& screen, std::string_view name) {
        return *screen.Object().FindDescendant(name);
    }

    bool WasRecorded(std::string_view text) {
        // Parsing and dumping brings the body to one spelling, so Korean text is found even where
        // the request wrote it as escapes.
        return std::ranges::any_of(service.Requests("/events"), [&](const sample::Request& request) {
            return Json::parse(request.body).dump().find(text) != std::string::npos;
        });
    }

    /// With PLINTH_PICTURES naming a folder, what is on screen is left there to look at.
    void Look(const std::string& name) {
        if (const char* pictures = std::getenv("PLINTH_PICTURES"))
            WriteFileAtomically(std::filesystem::path(pictures) / (name + ".png"), Screenshot().EncodePng());
    }

    Ref<ModelhouseMainUI> tour;
    ModelhouseManager* manager = nullptr;
};

TEST_F(ZoneScreens, TheZoneScreenStepsRoundTheTourAndSendsTheAvatarToTheZoneShown) {
    Enter();
    ModelhouseZoneUI& zone = Open<ModelhouseZoneUI>();
    Seconds(0.5);
    EXPECT_EQ(TextOf(zone, "title"), "Lobby");
    EXPECT_THAT(TextOf(zone, "explain"), HasSubstr("단지 모형"));
    // The avatar already stands in the lobby, so there is nowhere to go; the button appears below,
    // once another zone is shown.
    EXPECT_FALSE(Child(zone, "go_button").ActiveSelf());
    Look("zone-screen");

    // Each step starts from the zone that the one before left: back from Lobby to Lounge, forward
    // to Lobby again, then forward to SampleHouse, which is the zone that the go button then walks
    // to.
    const std::pair<void (ModelhouseZoneUI::*)(), const char*> steps[] = {
        {&ModelhouseZoneUI::OnClickPrevButton, "Lounge"},
        {&ModelhouseZoneUI::OnClickNextButton, "Lobby"},
        {&ModelhouseZoneUI::OnClickNextButton, "SampleHouse"}};
    for (const auto& [step, shown] : steps) {
        (zone.*step)();
        EXPECT_EQ(TextOf(zone, "title"), shown);
    }
    EXPECT_TRUE(Child(zone, "go_button").ActiveSelf());

    // The message hides the screen with true and brings it back with false, which is right only
    // for a screen that is still open; the next test covers one that has closed.
    Dispatcher::Get<MessageUIHide>().Dispatch(true);
    EXPECT_FALSE(zone.IsVisible());
    Dispatcher::Get<MessageUIHide>().Dispatch(false);
    EXPECT_TRUE(zone.IsVisible());

    Child(zone, "go_button").Require<Button>().clicked.Raise();
    Seconds(0.5);
    EXPECT_FALSE(zone.IsVisible());
    // The walk takes place in the scene, so the wait for it gets a patience of its own. It is set
    // only after the quick checks.
    Drive().patienceSeconds = 60;
    WaitUntil([&] { return manager->Stations().CurrentZoneSpot()->ZoneName() == "SampleHouse"; },
              "the walk to the flat");
}

TEST_F(ZoneScreens, WithoutAZoneBothCloseAtOnceAndAShowMessageLeavesThemClosed) {
    Start();
    ModelhouseZoneUI& zone = Open<ModelhouseZoneUI>();
    EXPECT_FALSE(zone.IsVisible());
    // Here false must not act as it does on an open screen: one that closed for want of a zone
    // stays closed.
    Dispatcher::Get<MessageUIHide>().Dispatch(false);
    EXPECT_FALSE(zone.IsVisible());

    ModelhouseMapUI& map = Open<ModelhouseMapUI>();
    EXPECT_FALSE(map.IsVisible());
    // The view is recorded although the map closed at once. The request arrives in its own time,
    // so it is waited for rather than checked.
    WaitUntil([&] { return WasRecorded("투어맵설명"); }, "the map's view");
}

TEST_F(ZoneScreens, TheMapDescribesTheChosenZoneAndSendsTheAvatarThere) {
    Enter();
    ModelhouseMapUI& map = Open<ModelhouseMapUI>();
    Seconds(0.5);
    EXPECT_EQ(TextOf(map, "zone_title"), "로비");
    // The map opens on the avatar's own zone, so go is disabled here and becomes usable once
    // Terrace is chosen.
    EXPECT_FALSE(Child(map, "go_button").Require<Button>().Interactable());
    EXPECT_TRUE(Child(map, "Lobby").FindChild("select")->ActiveSelf());
    EXPECT_TRUE(Child(map, "current").ActiveSelf());
    // The marker of the avatar's place lies exactly on the button of its zone.
    EXPECT_EQ(Child(map, "current").Position(), Child(map, "Lobby").Position());
    EXPECT_EQ(TextOf(map, "label"), "로비");
    Look("tour-map");

    map.OnClickPrevButton();
    EXPECT_EQ(TextOf(map, "zone_title"), "라운지");
    // A button named after no zone keeps its label and chooses nothing.
    Child(map, "Exhibition").Require<Button>().clicked.Raise();
    EXPECT_EQ(TextOf(map, "zone_title"), "라운지");
    EXPECT_EQ(std::string(Child(map, "Exhibition").Require("label").Require<Text>().GetText()), "전시관");
    Child(map, "Terrace").Require<Button>().clicked.Raise();
    EXPECT_EQ(TextOf(map, "zone_title"), "테라스");
    EXPECT_TRUE(Child(map, "go_button").Require<Button>().Interactable());
    // Choosing Terrace must also take the selection away from Lobby, where it was when the map
    // opened.
    EXPECT_FALSE(Child(map, "Lobby").FindChild("select")->ActiveSelf());

    map.OnClickGo();
    Seconds(0.5);
    EXPECT_FALSE(map.IsVisible());
    WaitUntil([&] { return WasRecorded("바로이동"); }, "the go button's analytics");
    Drive().patienceSeconds = 60;
    WaitUntil([&] { return manager->Stations().CurrentZoneSpot()->ZoneName() == "Terrace"; },
              "the walk to the terrace");
}

}  // namespace
}  // namespace plinth
