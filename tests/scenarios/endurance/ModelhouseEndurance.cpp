/*
 * Moves through the model house tour as a visitor would, and lists the exhibits with the steps
 * that go through each. A scenario opens the module, enters the tour, starts an exhibit by its
 * beacon or by its first step, and finally backs out to the exit popup and leaves. Progress is
 * read from the live scene, so waits depend on component states and object names as well as on
 * texts. The steps in the list take only a driver, which lets a scenario run them one by one and
 * stop where one fails.
 */
#include "tests/scenarios/endurance/ModelhouseEndurance.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Scenes.h"
#include "engine/web/WebView.h"
#include "hosts/driver/ScreenProbe.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/exhibits/VimeoController.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "modelhouse/screens/VimeoFullScreenUI.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "modelhouse/viewers/ModelhouseResortVRUI.h"
#include "modelhouse/walkthrough/ModelhouseInteraction.h"
#include "ui/popups/LoadingPanel.h"
#include "ui/video/PlinthVimeoPlayer.h"

namespace plinth::danji {

using namespace testing;
using namespace modelhouse;

void ModelhouseEndurance::Open() {
    Launch({.mode = "Modelhouse", .options = {{"modelhouse_id", "101"}, {"campaign_id", "5001"}}});
    // The choice belongs to the driver, and each launch makes a new one, so it has to be set again
    // after Launch.
    Drive().drawsTextures = drawsTextures;
}

void ModelhouseEndurance::OpenWithoutCache() {
    // The module must be gone before its state folder is deleted under it. The settings file lies
    // beside that folder and is written anew by Launch.
    DestroyModule();
    std::filesystem::remove_all(folder.Path() / "state");
    Open();
}

std::optional<ModelhouseState> ModelhouseEndurance::State() {
    // Scenes can be asked for only while an engine exists. An empty result covers both no engine
    // and no tour screen yet, so a caller may poll this during startup.
    if (!Engine::Exists())
        return std::nullopt;
    const auto hud = Service<Scenes>().FindComponent<ModelhouseMainUI>(Inactive::Include);
    return hud ? std::optional(hud->Manager().state()) : std::nullopt;
}

void ModelhouseEndurance::EnterTheTour() {
    WaitUntil([] { return State() == ModelhouseState::CharacterSelect && host::PlaceOfObject("Dot_0"); },
              "the character choice");
    Seconds(1);
    TapText("입장하기");
    Drive().WaitState("MetaMain");
    Seconds(2);
}

void ModelhouseEndurance::StartWalking() {
    constexpr const char* Tutorial = "화면을 누르면 시작해요";
    EnterTheTour();
    // The tutorial is not taken for granted: a visit where it does not show goes on without the
    // tap.
    if (Shows(Tutorial))
        TapText(Tutorial);
}

void ModelhouseEndurance::ExpectAWorkingTour() {
    EnterTheTour();
    BackToTheExitPopup();
    TapText(ExitQuestion);
    ExpectOrderlyExit();
}

void ModelhouseEndurance::ExpectAWayOut() {
    // Unlike ExpectAWorkingTour, this starts wherever the visit stopped, perhaps with a failed
    // transfer still being tried again. Leaving waits until nothing spins, so an indicator that
    // never goes is reported as such.
    WaitUntil([] { return !SomethingSpins(); }, "the indicators to go");
    BackToTheExitPopup();
    TapText(ExitQuestion);
    ExpectOrderlyExit();
}

void ModelhouseEndurance::BackToTheExitPopup() {
    for (int presses = 0; !Shows(ExitQuestion); presses++) {
        if (presses == MostBackPresses)
            throw host::DriverError("Back leads nowhere from " + host::ToLine(VisibleTexts()));
        // The surroundings page leaves back to itself, and is left by its own button.
        if (const Ref<ModelhouseWebViewUI> page = Service<Scenes>().FindComponent<ModelhouseWebViewUI>();
            page && page->IsVisible() && presses >= PressesBeforeItsOwnWay)
            TapObject("ReturnButton");
        else
            Send("unity", "back");
        Seconds(0.6);
    }
}

void ModelhouseEndurance::SendTheForm() {
    BackToTheExitPopup();
    // The form is reached from the exit popup, which is why the popup is opened first.
    TapObject("bottom_button");
    Seconds(1);
    TapObject("phone_input");
    Type("01012345678");
    TapObject("all_terms_toggle");
    TapObject("popup_confirm_button");
}

void ModelhouseEndurance::UseBeacon(std::string_view name) {
    // The beacon must exist under BeaconInteractionsRoot, as the result of Find is dereferenced at
    // once.
    ModelhouseInteraction& beacon =
        Service<Scenes>().Find(fmt::format("BeaconInteractionsRoot/{}", name))->Require<ModelhouseInteraction>();
    beacon.OnUIClick();
    // Arriving may begin the interaction or merely leave the player standing there, so either ends
    // the wait. After a short pause, a second click is made only if nothing has begun.
    WaitUntil([&] { return beacon.PlayerOnStay() || beacon.IsInteracting(); }, "the walk to the beacon");
    Seconds(0.5);
    if (!beacon.IsInteracting())
        beacon.OnUIClick();
    WaitUntil([&] { return beacon.IsInteracting(); }, "the beacon to begin");
}

bool ModelhouseEndurance::SomethingSpins() {
    // A module that has ended has nothing left to spin, so a wait for the indicators ends then
    // too.
    if (!Engine::Exists())
        return false;
    // Every indicator is a spinning ring with its arc; that of a page stays beneath it once the page shows.
    const auto coveredByAPage = [](const SceneObject& spinner) {
        // The page is looked for among the children of the spinner's parent. A spinner without a
        // parent counts as uncovered.
        const Ref<SceneObject> parent = spinner.Parent();
        return parent && std::ranges::any_of(parent->Children(), [](const Ref<SceneObject>& sibling) {
                   const Ref<WebView> page = sibling->GetComponent<WebView>();
                   return page && page->IsVisible();
               });
    };
    for (const Ref<Animator>& animator : Service<Scenes>().FindComponents<Animator>())
        if (const Ref<SceneObject> arc = animator->Object().FindChild("arc");
            arc && arc->ActiveInHierarchy() && !coveredByAPage(animator->Object()))
            return true;
    // Loading covers are checked apart from the rings: a visible one counts even if no arc was
    // found.
    return std::ranges::any_of(Service<Scenes>().FindComponents<LoadingCover>(),
                               [](const Ref<LoadingCover>& cover) { return cover->IsVisible(); });
}

namespace {

template <class Screen>
Screen& Find() {
    // Hidden screens are found as well, so a step can ask for a state before the screen shows. The
    // screen must exist in the scene, since the result is dereferenced.
    return *Service<Scenes>().FindComponent<Screen>(Inactive::Include);
}

bool PageShown(std::string_view screen) {
    const Ref<SceneObject> object = Service<Scenes>().Find(screen);
    // An active screen is not enough: its web view must be visible too. A screen that is not there
    // yet gives false rather than failing, so this can be polled.
    return object && object->ActiveInHierarchy() && object->Require<WebView>("WebViewImpl").IsVisible();
}

auto ObjectVRIn(ModelhouseObjectVRUI::ObjectVRUIState state) {
    // The step runs long after this function has returned, so it keeps its own copy of the state.
    return [=](host::Driver& driver) {
        driver.WaitUntil([&] { return Find<ModelhouseObjectVRUI>().State() == state; }, "a view of the type viewer");
        driver.Seconds(1);
    };
}

auto Tap(std::string_view name) {
    // The copy is of the view and not of its characters, so the name must outlive the step; the
    // literals used below do.
    return [=](host::Driver& driver) { driver.TapObject(name); };
}

auto WaitSeconds(double seconds) {
    return [=](host::Driver& driver) { driver.Seconds(seconds); };
}

}  // namespace

std::span<const Exhibit> Exhibits() {
    using enum ModelhouseObjectVRUI::ObjectVRUIState;
    // The returned span points into this array, which is static so that it outlives the call. Each
    // entry gives a name, a beacon or null, and steps that build on one another and must run in
    // order.
    static const Exhibit exhibits[] = {
        {"ObjectVR",
         "ObjectVRBeacon",
         {
             [](host::Driver& driver) {
                 driver.WaitUntil([] { return Find<ModelhouseObjectVRUI>().IsVisible(); }, "the type viewer");
             },
             Tap("tutorial"),
             Tap("hamberger_menu"),
             Tap("tower_roomtypes/category_roomtype_entry(Clone)/entry"),
             ObjectVRIn(PlanView),
             Tap("windowview_button"),
             ObjectVRIn(WindowView),
         }},
        {"Resort",
         "ResortBeacon",
         {
             [](host::Driver& driver) {
                 driver.WaitUntil([] { return Find<ModelhouseResortVRUI>().IsVisible(); }, "the resort");
                 // The resort is visible before its fly-in ends, and the taps that follow wait for
                 // both.
                 driver.WaitUntil([] { return !Find<ModelhouseResortVRUI>().IsFlyingIn(); }, "the fly-in");
             },
             Tap("tutorial"),
             Tap("4_Golf"),
             Tap("GalleryButton"),
             WaitSeconds(1),
             Tap("NextImageButton"),
             WaitSeconds(1),
         }},
        {"SurroundingsPage", "AroundBeacon", {[](host::Driver& driver) {
             driver.WaitUntil([] { return PageShown("ModelhouseWebViewUI"); }, "the surroundings page");
         }}},
        {"Chatbot", "ChatbotBeacon", {[](host::Driver& driver) {
             driver.WaitUntil([] { return PageShown("ModelhouseChatbotWebViewUI"); }, "the chatbot");
         }}},
        {"Videos",
         nullptr,
         {
             [](host::Driver& driver) {
                 // The videos have no beacon, so the button's click is raised directly, without a
                 // walk or a tap on the screen.
                 Find<VimeoController>().fullscreenButton->clicked.Raise();
                 driver.WaitUntil([] { return Find<VimeoFullScreenUI>().Player().IsPlaying(); }, "the first video");
             },
             [](host::Driver& driver) {
                 Find<VimeoFullScreenUI>().PlayNextVideo();
                 driver.WaitUntil([] { return Find<VimeoFullScreenUI>().Player().IsPlaying(); }, "the next video");
             },
         }},
    };
    return exhibits;
}

// GoogleTest finds this by its name and argument types, and prints an exhibit by name in place of
// its raw bytes.
void PrintTo(const Exhibit& exhibit, std::ostream* out) {
    *out << exhibit.name;
}

}  // namespace plinth::danji
