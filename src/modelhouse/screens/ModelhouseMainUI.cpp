#include "modelhouse/screens/ModelhouseMainUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/screens/ModelhouseCloseUI.h"

namespace plinth::modelhouse {

void ModelhouseMainUI::OnCreate() {
    Header = Object().Require("Header");
    Main = Object().Require("Main");
    WhiteFader = Object().Require<CanvasGroup>("WhiteFader");
}

void ModelhouseMainUI::Initialize() {
    ScreenUI::Initialize();
    AddButtonClickEvent("close_button", [this] { OnClickExit(); });
}

void ModelhouseMainUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    Dispatcher::Get<MessageUIHide>().Add(this, &ModelhouseMainUI::OnHide);
    WhiteFader->interactable = WhiteFader->blocksRaycasts = false;
    ShowMain(false);
}

void ModelhouseMainUI::Close() {
    ScreenUI::Close();
    Dispatcher::Get<MessageUIHide>().Remove(this, &ModelhouseMainUI::OnHide);
}

void ModelhouseMainUI::ShowMain(bool show) {
    Main->SetActive(show);
}

void ModelhouseMainUI::OnClickExit() {
    modelhouseManager->AudioController().PlayUISFX();
    UICollection().Open<ModelhouseCloseUI>();
    RecordEvent(PinpointEventType::HS_SCREEN_CLICK, modelhouseManager->ScreenTypeOfControls(),
                {{"ad_name", "코르반타하버뷰"}, {"button_name", "종료"}});
}

void ModelhouseMainUI::OnHide(bool hide) {
    Object().SetActive(!hide);
}

}  // namespace plinth::modelhouse
