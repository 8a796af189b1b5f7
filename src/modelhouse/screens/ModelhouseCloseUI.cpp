/*
 * Asks whether to leave the tour, with buttons to quit, go back or open the inquiry form. Begin
 * covers the tour and Close uncovers it, both with what Covered returns for the manager's present
 * state. The event picture is loaded in the background and kept, so later openings load it only if
 * it is still absent. Each button records its click before it acts.
 */
#include "modelhouse/screens/ModelhouseCloseUI.h"

#include "engine/async/Combinators.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/lifecycle/IPlinthFramework.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseEventImage.h"
#include "modelhouse/screens/ModelhouseInquireUI.h"

namespace plinth::modelhouse {

void ModelhouseCloseUI::Initialize() {
    ScreenUI::Initialize();
    AddButtonClickEvent("cancel_button", [this] { OnClickPopupCloseButton(); });
    AddButtonClickEvent("exit_button", [this] { OnClickExitButton(); });
    AddButtonClickEvent("bottom_button", [this] { OnClickBottomButton(); });
    EventImage = Find<RawImage>("gift_event_image");
}

// The scene goes out of focus behind the question; the tour's controls hide only on the tour, the character choice
// keeping its own.
TourCover ModelhouseCloseUI::Covered() const {
    // Worked out anew for covering and for uncovering, so the two match only while the manager's
    // state stays the same between Begin and Close.
    return {.hud = modelhouseManager->state() == ModelhouseState::MetaMain, .depthOfField = true};
}

void ModelhouseCloseUI::OnClickCloseButton() {
    OnClickPopupCloseButton();
}

void ModelhouseCloseUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    modelhouseManager->Covering().CoverTour(Covered());

    // A load left from an earlier opening is cancelled first, so two never fill the same picture.
    // The source is then replaced, because a cancelled one would stop the new load as well.
    ImageLoadCancellationTokenSource.Cancel();
    if (!EventImage->GetTexture()) {
        EventImage->Object().SetActive(false);
        ImageLoadCancellationTokenSource = {};
        eventImageDownload.Run(LoadEventTexture(ImageLoadCancellationTokenSource.Token()));
    }
    Record(PinpointEventType::HS_SCREEN_VIEW);
}

void ModelhouseCloseUI::Close() {
    modelhouseManager->AudioController().PlayUISFX();
    ScreenUI::Close();
    modelhouseManager->Covering().UncoverTour(Covered());
}

void ModelhouseCloseUI::OnClickExitButton() {
    Record(PinpointEventType::HS_SCREEN_CLICK, "종료하기");
    modelhouseManager->AudioController().PlayUISFX();
    // Quits straight away without Close, so the tour stays covered.
    plinthFramework->Quit();
}

void ModelhouseCloseUI::OnClickPopupCloseButton() {
    Record(PinpointEventType::HS_SCREEN_CLICK, "돌아가기");
    modelhouseManager->AudioController().PlayUISFX();
    Close();
}

void ModelhouseCloseUI::OnClickBottomButton() {
    Record(PinpointEventType::HS_SCREEN_CLICK, "분양정보받기");
    modelhouseManager->AudioController().PlayUISFX();
    // Closed first, so the tour is uncovered before the inquiry form opens.
    Close();
    const bool choosing = modelhouseManager->state() == ModelhouseState::CharacterSelect;
    // The form is told where it was opened from: the character choice, or the exit question in any
    // other state.
    UICollection().Open<ModelhouseInquireUI>(
        ModelhouseInquireUI::ModelhouseInquireUIParam{choosing ? "캐릭터선택" : "종료팝업"});
}

// A view has no button_name, as `buttonName` is then null; dialog_name goes in the second list
// either way.
void ModelhouseCloseUI::Record(PinpointEventType type, const char* buttonName) const {
    EventAttributes before;
    if (buttonName)
        before.emplace_back("button_name", buttonName);
    RecordTourEvent(type, modelhouseManager->ScreenTypeOfControls(), std::move(before), {{"dialog_name", "종료확인"}});
}

// The token is taken by value, so the coroutine holds its own copy after Begin has returned.
Task<> ModelhouseCloseUI::LoadEventTexture(CancellationToken token) {
    co_await WithCancellation(LoadEventImage(EventImage, DataProvider().Stage().AssetBundleEndPoint, "event_exit.png"),
                              token);
}

}  // namespace plinth::modelhouse
