/*
 * Opens the toast with a title and a message and checks its texts and the two ways it goes, by
 * itself after a while or through a moving finger.
 */
#include "modelhouse/screens/ModelhouseToastMessage.h"

#include "modelhouse/ModelhouseComponents.h"
#include "tests/ui/UiTest.h"

namespace plinth::modelhouse {
namespace {

class Toast : public UiTest {
protected:
    Toast() {
        ui.Register<ModelhouseToastMessage>([this](ModelhouseToastMessage& toast) { toast.Construct(input); });
    }

    bool Shown() { return ui.Find<ModelhouseToastMessage>() && ui.Find<ModelhouseToastMessage>()->IsVisible(); }
};

TEST_F(Toast, KeepsTheAuthoredTitleWhenGivenNone) {
    ui.Open<ModelhouseToastMessage>(ModelhouseToastMessage::CreateUiParam("", "접수되었어요"));
    RunFrames();
    EXPECT_THAT(Texts(), Contains("신청이 완료되었어요"));
    EXPECT_THAT(Texts(), Contains("접수되었어요"));
    RunSeconds(3);
    EXPECT_FALSE(Shown());
}

TEST_F(Toast, AFingerAtRestLeavesItAndOneThatChangesPaceEndsIt) {
    ui.Open<ModelhouseToastMessage>(ModelhouseToastMessage::CreateUiParam("제목", "내용"));
    RunFrames();
    // Ten frames without a move must not count as a swipe.
    Finger(TouchPhase::Began, {500, 500});
    RunFrames(10);
    EXPECT_TRUE(Shown());

    // The steps grow from 10 to 30 to 60, so the finger speeds up; the toast then has 0.3 seconds
    // to go, well before it would by itself.
    for (const float x : {510, 540, 600})
        Finger(TouchPhase::Moved, {x, 500});
    RunSeconds(0.3);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace plinth::modelhouse
