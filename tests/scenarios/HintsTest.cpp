/*
 * Taps a unit, ends the run with the exit message, relaunches and checks that the unit hint stays
 * away when the building is opened again.
 */
#include "tests/scenarios/Viewer.h"

namespace plinth::danji {
namespace {

constexpr const char* UnitHint = "호별 정보가 궁금하시면 눌러주세요.";

TEST_F(Viewer, TheUnitHintNeverReturnsAfterAUnitWasTappedAndTheRunEndedNormally) {
    Launch({.danjiId = "1002"});
    WaitFor(DanjiCameraState::DanjiView);
    TapObject("Danji/101");
    WaitText(UnitHint);
    TapObject("101/301");
    WaitFor(DanjiCameraState::WindowView);

    Send("unity", "exit");
    Drive().Relaunch();
    WaitFor(DanjiCameraState::DanjiView);
    TapObject("Danji/101");
    WaitFor(DanjiCameraState::DongView);
    // Gives the hint time to appear before its absence is checked.
    Seconds(1);
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(UnitHint)));
}

}  // namespace
}  // namespace plinth::danji
