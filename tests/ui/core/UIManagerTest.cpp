/*
 * Tests how UIManager opens, closes, hides and steps screens and tags, and how it passes on back
 * presses. Probe is a screen that notes its lifecycle calls, built from templates that the fixture
 * puts into the memory source. Most tests append a mark to a string for each callback, so one
 * comparison checks both the number and the order of calls.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/ImageView.h"
#include "engine/canvas/widgets/Button.h"
#include "tests/ui/UiTest.h"
#include "ui/core/AnimationEventCallback.h"
#include "ui/core/UiMessages.h"
#include "ui/helpers/UiState.h"
#include "ui/popups/RoomPresentation.h"

namespace plinth {
namespace {

// Each lifecycle call adds its letter to `steps`, after the base class has done its part where
// that is called.
struct Probe : ScreenUI {
    void Initialize() override {
        ScreenUI::Initialize();
        steps += "I";
    }
    void PreLoad(const UIParam&) override { steps += "P"; }
    void Begin(const UIParam& param) override {
        ScreenUI::Begin(param);
        steps += "B";
    }
    void Do() override {
        if (onDo)
            onDo();
    }

    std::string steps;
    // Run in each frame step when set, which lets a test act while the manager is stepping its
    // screens.
    Action onDo;
};

struct ProbeTag : TagUI {};

class Screens : public UiTest {
protected:
    Screens() {
        // The texts have to be in the source before a screen is opened. The parts they include
        // aren't given here and come from the built-in assets.
        auto& source = Service<MemorySource>();
        source.files["ui/screens/Probe.json"] = R"({"AnimationEventCallback": {},
            "Animator": {"states": {"idle": {}, "slide": {"length": 0.5, "events": {"0.1": "half"}}, "other": {"length": 0.1}}},
            "children": [
            {"name": "Close", "include": "ui/parts/IconButton.json", "RectTransform": {"anchor": "topRight"}},
            {"name": "go", "include": "ui/parts/PrimaryButton.json", "with": {"text": "$str_RetryUI_retry"},
             "RectTransform": {"anchor": "bottomBar"}},
            {"name": "chip", "include": "ui/parts/Chip.json", "RectTransform": {"anchor": "center", "width": 200},
             "Toggle": {"graphic": "mark"}, "ThemeToggle": {"hestara": "check", "norvale": "done"},
             "children": [{"name": "mark", "ImageView": {}}]}]})";
        source.files["ui/tags/ProbeTag.json"] = R"({"include": "ui/parts/IconButton.json"})";
        ui.templates = &source;
        ui.Register<Probe>();
        ui.Register<ProbeTag>();
    }
};

TEST_F(Screens, AreMadeOnceAndStayListedUntilTheCollectionClosesThem) {
    std::string heard;
    Dispatcher::Get<MessageUIOpened>().Add([&](ScreenUI&) { heard += "+"; });
    Dispatcher::Get<MessageUIClosed>().Add([&](ScreenUI&) { heard += "-"; });

    ui.PreLoad<Probe>();
    ui.PreLoad<Probe>();
    // The screen is only preloaded at this point, so closing it announces nothing.
    ui.Close<Probe>();
    RunFrames();
    EXPECT_THAT(Texts(), IsEmpty());

    UIParam param;
    param.closeHandler = [&] { heard += "c"; };
    Probe& probe = ui.Open<Probe>(param);
    RunFrames();
    EXPECT_THAT(Texts(), Contains("다시 시도"));
    // The screen's own button calls the close handler and hides the screen, but leaves it listed;
    // only ui.Close takes it off the list.
    Tap("Close");
    EXPECT_TRUE(!probe.IsVisible() && ui.Find<Probe>());

    EXPECT_EQ(&ui.Open<Probe>(), &probe);
    ui.Close<Probe>();
    EXPECT_FALSE(ui.Find<Probe>());
    ui.Open<Probe>();
    EXPECT_EQ(probe.steps, "IPBBB");
    // Opened, closed by its button, closed by the manager, opened again. The second opening adds
    // no plus, as the screen was still listed.
    EXPECT_EQ(heard, "+c-+");
}

TEST_F(Screens, MayOpenAndCloseEachOtherFromTheirFrameStep) {
    Probe& probe = ui.Open<Probe>();
    // Opens one screen and closes the running one from within its own step, so the set of screens
    // changes while the manager is going through it.
    probe.onDo = [&] {
        ui.Open<RoomPresentation>().SetData("거실", "남향");
        ui.Close<Probe>();
    };
    RunSeconds(1.4);
    EXPECT_THAT(Texts(), ElementsAre("거실", "남향"));
    // The presentation closes by itself, here within 2.1 seconds of opening.
    RunSeconds(0.7);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Screens, WireTheirWidgetsAndWearTheLaunchTheme) {
    provider.Update({.webViewExtraData = {.theme = "norvale"}});
    Probe& probe = ui.Open<Probe>();
    std::string heard;
    probe.AddButtonClickEvent("go", [&] { heard += "1"; });
    const Ref<Button> button = probe.AddButtonClickEvent("go", [&] { heard += "2"; });
    probe.AddToggleClickEvent("chip", [&](const std::string& name, bool on) { heard += on ? name : "off"; });
    // A name that no widget has gives an empty reference.
    EXPECT_FALSE(probe.AddButtonClickEvent("nothing", [] {}));
    RunFrames();

    Tap("go");
    Tap("chip");
    probe.RemoveButtonClickEvent("go");
    Tap("go");
    // Both handlers on the button hear the first tap, in the order they were added, then the chip
    // adds its name. The last tap adds nothing, since removal took both handlers off.
    EXPECT_EQ(heard, "12chip");
    EXPECT_EQ(Get<ImageView>("mark").GetSprite().icon, "done");
    // ColorOf answers for the selected theme, so the expected colour needs the launch theme
    // selected first.
    Theme::Select("norvale");
    EXPECT_EQ(button->Colors().normal, Theme::ColorOf("accent"));
}

TEST_F(Screens, HearEachClipEndOnceWhetherItIsFinishedOrLeft) {
    Probe& probe = ui.Open<Probe>();
    std::string heard;
    probe.AddAnimationBeginEvent("Probe", "slide", [&] { heard += "("; });
    probe.AddAnimationEndEvent("Probe", "slide", [&] { heard += ")"; });
    probe.AddAnimationEndEvent("Probe", "other", [&] { heard += "!"; });
    Get<AnimationEventCallback>("Probe").OnAnimationEventCallback.Add([&](const std::string& name) { heard += name; });

    // The clip lasts 0.5 s with an event at 0.1 s. The first round lets it finish; the second
    // stops at 0.2 s, past the event but before the end, so the next trigger cuts it off.
    for (const double seconds : {1.0, 0.2}) {
        Get<Animator>("Probe").SetTrigger("slide");
        RunSeconds(seconds);
    }
    EXPECT_EQ(probe.AnimationCount(), 1);
    Get<Animator>("Probe").SetTrigger("other");
    Settle();
    // The closing bracket of the second round comes from leaving the clip, and the exclamation
    // mark from the other clip ending within the 0.4 s of Settle.
    EXPECT_EQ(heard, "(half)(half)!");
    EXPECT_EQ(probe.AnimationCount(), 0);
}

TEST_F(Screens, BackGoesOnceToTheTopReceiverAndTheBottomOneStays) {
    BackCounter &bottom = BackCounter::PushOn(ui), &middle = BackCounter::PushOn(ui), &top = BackCounter::PushOn(ui);
    // A back message from the host and the Escape key together count as one press, which goes to
    // the top receiver.
    HostBack();
    Press(Key::Escape);

    // Removed out of order, and the bottom one last. That removal has no effect, so the next press
    // still reaches it.
    for (BackCounter* leaving : {&middle, &top, &bottom})
        ui.PopBackButtonEventReceiver(*leaving);
    Press(Key::Escape);

    ui.End(true);
    // A receiver pushed after the end hears nothing, which is why the middle one stays at 0.
    ui.PushBackButtonEventReceiver(middle);
    Press(Key::Escape);
    EXPECT_THAT((std::array{bottom.presses, middle.presses, top.presses}), ElementsAre(1, 0, 1));
}

TEST_F(Screens, TagsReportTheirButtonsAndHideWithTheScreens) {
    Probe& probe = ui.Open<Probe>();
    ProbeTag& tag = ui.Attach<ProbeTag>(probe.Object());
    TagUI* clicked = nullptr;
    tag.OnClick.Add([&](TagUI& sender, const std::string&) { clicked = &sender; });
    RunFrames();
    Tap(tag.Object().Name());
    EXPECT_EQ(clicked, &tag);

    // Hides first and then shows, so the second round proves that the texts come back.
    for (const bool show : {false, true}) {
        ui.Show(show);
        RunFrames();
        EXPECT_EQ(Texts().empty(), !show);
    }
}

TEST_F(Screens, ShowingWithoutARootForScreensOnlyNotesTheWish) {
    // With the root gone there is nothing to switch, yet the call must get through and IsShow must
    // report the new value.
    DestroyImmediate(Service<Scenes>().Find("PlinthUI"));
    ui.Show(false);
    EXPECT_FALSE(ui.IsShow());
}

TEST_F(Screens, ANewSizeIsAnnouncedOnce) {
    std::vector<int> heights;
    UiHelper::State().OnChangeResoluton.Add([&](int, int height) { heights.push_back(height); });
    Screen::Resize({1080, 2340});
    // Three frames pass but one entry is expected, so the size may not be announced again while it
    // stays the same.
    RunFrames(3);
    EXPECT_THAT(heights, ElementsAre(2340));
}

}  // namespace
}  // namespace plinth
