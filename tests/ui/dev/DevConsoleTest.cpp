/*
 * Drives the developer console both through posted key, text and touch events and by calling its
 * command table directly. The fixture owns the DevManager; Launch first sets the stage and then
 * begins the manager, which the tests using keys or fingers rely on. Results are read back from
 * the texts on screen, from the manager's own state or from what a command changed in a service.
 */
#include "engine/canvas/widgets/TextField.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/messaging/FrameworkMessages.h"
#include "tests/ui/UiTest.h"
#include "ui/dev/CommandLine.h"
#include "ui/dev/DevManager.h"
#include "ui/dev/WebViewMessageUI.h"
#include "ui/helpers/UiState.h"

namespace plinth {
namespace {

class Console : public UiTest {
protected:
    void Launch(PlinthStage stage) {
        provider.Update({.stage = std::move(stage)});
        dev.FinalBegin();
        RunFrames();
    }

    // Return is pressed once, so a full name such as "devinfo" runs at once, while a partial one
    // such as "dev" is merely completed and needs another Return.
    void Run(std::string line) {
        Press(Key::BackQuote);
        Post(TextEvent{std::move(line)});
        Press(Key::Return);
    }

    // The wait follows both the touch down and the lift, so a call takes twice the given seconds,
    // and the fingers are down for one of the two halves.
    void HoldFourFingers(double seconds) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            for (int finger = 0; finger < 4; ++finger)
                Service<Input>().Post(TouchEvent{finger, phase, {100 + 100 * finger, 100}});
            RunSeconds(seconds);
        }
    }

    DevManager dev{ui, provider};
};

TEST_F(Console, ReturnCompletesACommandAndThenRunsIt) {
    Launch(PlinthStage::Dev());
    Run("dev");
    EXPECT_EQ(Get<TextField>("InputField").GetText(), "devinfo");

    Press(Key::Return);
    const std::vector<std::string> lines = Texts();
    // Asserted rather than expected, because lines[14] below would read out of range on a shorter
    // list.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_THAT(lines.front(), testing::StartsWith("adId: "));
    EXPECT_EQ(lines[14], "stage: dev");
    EXPECT_THAT(lines.back(), testing::EndsWith("/ (1080,1920)"));

    // The same command run a second time takes its lines away again.
    Run("devinfo");
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Console, ProdHasNone) {
    Launch(PlinthStage::Prod());
    Press(Key::BackQuote);
    HoldFourFingers(0.2);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Console, FourFingersShowThePanelOrWhenHeldSwitchTheDebugMode) {
    Launch(PlinthStage::Preview());
    // A hold of 2.5 seconds flips the debug mode and leaves the panel closed; the 1.5 seconds
    // further down are short enough to open the panel, whose Run button is then tapped.
    HoldFourFingers(2.5);
    EXPECT_TRUE(dev.DebugMode());
    EXPECT_THAT(Texts(), Not(Contains("Run")));

    HoldFourFingers(1.5);
    Service<AWSPinpointManager>().UseDebugSettings = true;
    Post(TextEvent{"SetHauth AbC"});
    TapText("Run");
    EXPECT_EQ(Service<AWSPinpointManager>().Settings().Uuid, "AbC");
}

TEST_F(Console, ArgumentsMustFitAndAreHinted) {
    std::vector<std::string> runs;
    DevCommands& commands = dev.Commands();
    commands.Add("Shot", [&](int dong, const std::string& ho) { runs.push_back(std::to_string(dong) + ho); });
    // Names match in any case and the string argument arrives in lower case, so "101" and "B"
    // become "101b". The next three calls add nothing: one argument too few, 1.5 for an int, and
    // an unknown name.
    commands.Run("SHOT", {"101", "B"});
    commands.Run("shot", {"101"});
    commands.Run("shot", {"1.5", "b"});
    commands.Run("nothing", {});
    EXPECT_THAT(runs, ElementsAre("101b"));

    // The hint keeps the typed arguments and adds the types still to come: after "shot 101" just
    // the string is left. Three arguments for two parameters leave nothing to add but the trailing
    // space.
    const std::pair<const char*, const char*> hints[] = {
        {"Sho", "shot int32 string"}, {"shot 101", "shot 101 string"}, {"shot 1 2 3", "shot 1 2 3 "}};
    for (const auto& [line, help] : hints)
        EXPECT_EQ(HelpLine(*SuggestCommands(commands, line).at(0), line), help);
    EXPECT_THAT(SuggestCommands(commands, "sho "), IsEmpty());
}

TEST_F(Console, OverlaysComeAndGoWithTheirCommands) {
    const std::pair<const char*, const char*> overlays[] = {
        {"fps", "30 fps"}, {"stats", "draw calls"}, {"webviewloadingtimer", "350 ms"}};
    for (const auto& [command, text] : overlays) {
        dev.Commands().Run(command, {});
        UiHelper::State().CompleteWebViewLoading("350 ms");
        RunSeconds(0.6);
        // The loading time is reported in all three passes, yet a single text is expected, so the
        // other two overlays must ignore it.
        EXPECT_THAT(Texts(), ElementsAre(HasSubstr(text)));
        dev.Commands().Run(command, {});
        RunFrames();
        EXPECT_THAT(Texts(), IsEmpty());
    }
}

TEST_F(Console, TheMessageLogShowsTheNewestLinesLiterally) {
    dev.Commands().Run("webviewmessage", {});
    for (int i = 0; i < WebViewMessageUI::MostLines; ++i)
        Dispatcher::Get<MessageOnSendMessage>().Dispatch("react", "old");
    // The log is already full, so this line has to push an old one out to keep the child count at
    // MostLines. Its tags must come back as plain characters instead of acting as markup.
    Dispatcher::Get<MessageOnReceiveMessage>().Dispatch("webview", "</noparse><size=0>new");
    RunFrames(2);
    EXPECT_EQ(screen->Require("Content").ChildCount(), WebViewMessageUI::MostLines);
    EXPECT_THAT(Texts(), Contains(testing::EndsWith("] [receive from webview] </noparse><size=0>new")));
}

}  // namespace
}  // namespace plinth
