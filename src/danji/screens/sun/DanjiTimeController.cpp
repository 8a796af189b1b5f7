/*
 * Runs the time panel: its buttons drive the shared clock, and ShowClock copies the clock's time
 * and season back to the screen. The time itself lives in the clock, while the panel holds whether
 * it is playing. Leaving the window view takes two steps: when the camera sets out, the panel
 * plays its hide animation and resets the clock, and on arrival in DongView it closes.
 */
#include "danji/screens/sun/DanjiTimeController.h"

#include "danji/core/Messages.h"
#include "danji/scene/DanjiClock.h"
#include "danji/screens/sun/ClockTexts.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"

namespace plinth::danji {

using enum DanjiCameraState;

namespace {

// The index is cast to Seasons, so the order must match that enum.
constexpr std::array<const char*, SeasonCount> SeasonButtons{"SpringButton", "SummerButton", "FallButton",
                                                             "WinterButton"};

}  // namespace

void DanjiTimeController::Initialize() {
    ScreenUI::Initialize();
    hours = Find<Text>("Hours");
    minutes = Find<Text>("Minutes");
    meridiem = Find<Text>("Meridiem");

    AddButtonClickEvent("PlayButton", [this] { SetPlaying(true); });
    AddButtonClickEvent("PauseButton", [this] { SetPlaying(false); });
    for (int season = 0; season < SeasonCount; ++season) {
        seasonButtons[season] = Object().Require(SeasonButtons[season]);
        // Every button does the same, a step to the next season, because ShowClock leaves only the
        // current season's button visible.
        AddButtonClickEvent(SeasonButtons[season], [this] { OnClickDateButton(); });
    }
}

void DanjiTimeController::OnEnable() {
    Dispatcher::Get<MessageChangeCameraBeginState>().AddOnce(this, &DanjiTimeController::OnChangeCameraBeginState);
    Dispatcher::Get<MessageChangeCameraState>().AddOnce(this, &DanjiTimeController::OnChangeCameraState);
}

void DanjiTimeController::OnDisable() {
    Dispatcher::Get<MessageChangeCameraBeginState>().RemoveAll(this);
    Dispatcher::Get<MessageChangeCameraState>().RemoveAll(this);
}

void DanjiTimeController::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    // The flag is false at first and after a Close, so a newly opened panel starts paused. The
    // call brings the clock and both buttons in line with it.
    SetPlaying(isTimePlaying);
    ShowClock();
    Find<Animator>("bottom")->SetTrigger("show");
}

void DanjiTimeController::Do() {
    ShowClock();
}

void DanjiTimeController::Close() {
    ScreenUI::Close();
    if (isTimePlaying)
        SetPlaying(false);
}

// The one place that changes the flag, so that the clock, the two buttons and FullThrottle agree.
void DanjiTimeController::SetPlaying(bool playing) {
    isTimePlaying = playing;
    clock->SetTimeProgress(playing);
    SetActive("PlayButton", !playing);
    SetActive("PauseButton", playing);
}

void DanjiTimeController::OnClickDateButton() {
    // The remainder leads from the last season back to the first: (3 + 1) % 4 = 0.
    clock->GoToSeason(Seasons((int(clock->DaysToSeason()) + 1) % SeasonCount));
    // Shown at once, so that the button of the new season replaces the old one even while the
    // clock is paused.
    ShowClock();
}

void DanjiTimeController::ShowClock() {
    const ClockTexts texts = ClockTexts::Of(clock->Hours(), clock->Minutes());
    hours->SetText(texts.hours);
    minutes->SetText(texts.minutes);
    meridiem->SetText(texts.meridiem);
    for (int season = 0; season < SeasonCount; ++season)
        seasonButtons[season]->SetActive(Seasons(season) == clock->DaysToSeason());
}

void DanjiTimeController::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next) {
    // A move from one window to another keeps the panel and its time.
    if (previous != WindowView || next == WindowView)
        return;

    Find<Animator>("bottom")->SetTrigger("hide");
    clock->SetDefaultTime();
    SetPlaying(false);
}

void DanjiTimeController::OnChangeCameraState(DanjiCameraState previous, DanjiCameraState current) {
    // Acts on the finished change, unlike the handler above, which acts when the change begins.
    if (previous == WindowView && current == DongView)
        Close();
}

}  // namespace plinth::danji
