/*
 * Opens popups through the UI manager and works them by key, tap, drag and passing time. Button
 * and return callbacks write to one shared list, so the tests can check which actions ran, how
 * often and in what order. Opening a type that is already open acts on the same popup, and several
 * tests rely on this to check that old content, timers or fades do not linger.
 */
#include "tests/ui/UiTest.h"
#include "ui/popups/DialogPopup.h"
#include "ui/popups/ErrorExitUI.h"
#include "ui/popups/LoadingPanel.h"
#include "ui/popups/MessageBox.h"
#include "ui/popups/RetryUI.h"
#include "ui/popups/ToastMessage.h"

namespace plinth {
namespace {

using enum Dialog::Command;
using enum ToastMessage::ToastPosition;

class Popups : public UiTest {
protected:
    // The last argument of AddButton tells whether a tap closes the box: the cancel button does so
    // without an action, while the other records its own label and leaves the box open.
    MessageBox& OpenBox(const std::string& action, bool closeTouchOut) {
        return ui.Open<MessageBox>(MessageBox::MessageBoxUIParamBuilder()
                                       .SetTitle("제목")
                                       .AddButton("취소", {}, true)
                                       .AddButton(
                                           action, [this, action] { heard.push_back(action); }, false)
                                       .SetCloseTouchOut(closeTouchOut)
                                       .Build());
    }

    ToastMessage& OpenToast(std::string message = "알림") {
        return ui.Open<ToastMessage>(ToastMessage::CreateUiParam(std::move(message), Bottom, true));
    }

    DialogPopup& OpenDialog(std::vector<Dialog> lines) {
        return ui.Open<DialogPopup>(DialogPopup::DialogPopupParam{[this] { heard.push_back("return"); }, lines});
    }

    std::vector<std::string> heard;
};

TEST_F(Popups, BackClosesJustTheBoxOnceItHasFadedIn) {
    const BackCounter& below = BackCounter::PushOn(ui);
    const MessageBox& box = OpenBox("그만보기", true);
    // A back press during the fade in is ignored, so the texts are still there after settling.
    Press(Key::Escape);
    Settle();
    EXPECT_THAT(Texts(), ElementsAre("제목", "취소", "그만보기"));

    // Two back presses follow each other without a pause. The first closes the box and the second
    // must not slip through to the counter below.
    HostBack();
    Press(Key::Escape);
    EXPECT_FALSE(box.IsVisible());
    EXPECT_EQ(below.presses, 0);
}

TEST_F(Popups, ABoxOpenedOverItselfForgetsTheEarlierOne) {
    OpenBox("첫째", true);
    const MessageBox& box = OpenBox("둘째", false);
    // The second opening replaces both the action and the closing rule: "첫째" is not heard, and
    // with closeTouchOut now false neither the tap at the corner nor Escape closes the box.
    TapText("둘째");
    Tap(Vec2(20, 20));
    Press(Key::Escape);
    EXPECT_THAT(heard, ElementsAre("둘째"));
    EXPECT_TRUE(box.IsVisible());

    TapText("취소");
    EXPECT_FALSE(box.IsVisible());
}

TEST_F(Popups, ADialogFollowsChoicesAndReturnsOnce) {
    // The dialog starts at number 1, not at the first entry. "다음" leads to the selectors 2 and 3,
    // offered together; "처음" goes back to 1, and "그만" jumps to 4, the last line.
    OpenDialog({{4, Text, {"끝"}}, {1, Text, {"안녕"}}, {2, Selector, {"그만", "4"}}, {3, Selector, {"처음", "1"}}});
    for (const char* text : {"다음", "처음", "다음", "그만"})
        TapText(text);
    EXPECT_THAT(Texts(), ElementsAre("끝", "다음"));

    TapText("다음");
    // Stepping past the last line has already reported the return, so closing afterwards must not
    // report it again.
    ui.Close<DialogPopup>();
    EXPECT_THAT(heard, ElementsAre("return"));
}

TEST_F(Popups, ADialogThatLeadsNowhereCloses) {
    // In turn: no lines, two jumps that lead to each other, a target that is no number, and a jump
    // without a target. Opening must come to an end even for the loop.
    const std::vector<Dialog> scripts[] = {{}, {{1, Go, {"2"}}, {2, Go, {"1"}}}, {{1, Go, {"x"}}}, {{1, Go, {}}}};
    for (const auto& script : scripts)
        EXPECT_FALSE(OpenDialog(script).IsVisible());
}

TEST_F(Popups, AToastLastsItsClipCountedFromTheLatestOpening) {
    OpenToast();
    RunSeconds(2);
    const ToastMessage& toast = OpenToast(std::string(200, 'w'));
    // Counted from the first opening this is 4.3 seconds, from the second 2.3. The toast is still
    // up here and gone at 2.6, so the second opening must have restarted its time.
    RunSeconds(2.3);
    EXPECT_TRUE(toast.IsVisible());
    // Even 200 wide letters must not make the toast as wide as the screen.
    EXPECT_LT(RectOf("price_default_state").Width(), 1080);
    EXPECT_NEAR(RectOf("price_default_state").min.y, 120, 0.1);
    RunSeconds(0.3);
    EXPECT_FALSE(toast.IsVisible());
}

TEST_F(Popups, ADragEndsAToastAndARestingFingerDoesNot) {
    const ToastMessage& toast = OpenToast();
    Finger(TouchPhase::Began, {500, 900});
    Settle();
    EXPECT_TRUE(toast.IsVisible());

    // The finger is never lifted, so the movement itself ends the toast.
    for (const float x : {510.f, 540.f, 600.f})
        Finger(TouchPhase::Moved, {x, 900});
    EXPECT_FALSE(toast.IsVisible());
}

TEST_F(Popups, TheErrorScreensOfferTheirWaysOut) {
    // Retry leaves the screen open, which is why the exit button can be tapped next. No callback
    // for going on is set, and its button is not offered.
    ui.Open<RetryUI>(RetryUI::RetryUIParam{.OnClickRetry = [&] { heard.push_back("retry"); },
                                           .OnClickExit = [&] { ui.Release(ReleaseReason::SESSION_END); }});
    TapText("다시 시도");
    EXPECT_THAT(Texts(), Not(Contains("그대로 계속하기")));
    TapText("나가기");
    EXPECT_THAT(heard, ElementsAre("retry"));
    EXPECT_THAT(Texts(), IsEmpty());

    ui.Open<ErrorExitUI>();
    TapText("나가기");
    EXPECT_EQ(quits, 1);
}

TEST_F(Popups, TheDownloadCoverStaysUntilItIsToldToFade) {
    const ToastMessage& toast = OpenToast();
    ui.Open<LoadingPanel>();
    ui.Open<LoadingPanelForAssetBundle>().FadeOut();
    RunFrames(3);
    // Opened again three frames into its fade, the cover must drop that fade, or it would be gone
    // after the 2 seconds below.
    auto& cover = ui.Open<LoadingPanelForAssetBundle>();
    // A toast outlasts three frames by far, so it is the cover that has removed it.
    EXPECT_FALSE(toast.IsVisible());

    RunSeconds(2);
    EXPECT_TRUE(cover.IsVisible());
    EXPECT_FALSE(ui.Find<LoadingPanel>());
    cover.FadeOut();
    RunSeconds(1);
    EXPECT_FALSE(ui.Find<LoadingPanelForAssetBundle>());
}

}  // namespace
}  // namespace plinth
