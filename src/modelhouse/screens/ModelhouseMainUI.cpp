/*
 * Drives the controls that lie over the tour: the exit and inquiry forms, the sound, the tutorial
 * and the steps to the neighbouring stations. Clicks act through the manager, which hands out the
 * stations, the audio and the pad, and most of them are recorded for analytics. In the other
 * direction, zone changes come back from the stations and set which of the two step buttons can be
 * used. Begin hides the main part and the tutorial, which stay hidden until ShowMain and
 * ShowTutorial are called.
 */
#include "modelhouse/screens/ModelhouseMainUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/media/AudioMixer.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseCloseUI.h"
#include "modelhouse/screens/ModelhouseDPad.h"
#include "modelhouse/screens/ModelhouseInquireUI.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"

namespace plinth::modelhouse {

void ModelhouseMainUI::OnCreate() {
    Header = Object().Require("Header");
    Main = Object().Require("Main");
    WhiteFader = Object().Require<engine::CanvasGroup>("WhiteFader");
    // Looked up without being required, so it may be null; EnableInteraction checks for that.
    CanvasGroup = Object().GetComponent<engine::CanvasGroup>();
    SoundOff = Object().Require("SoundOff");
    MoveToPrevPointButton = Object().Require<Button>("moveto_prev_button");
    MoveToPrevPointButtonIcon = Object().Require("prev_icon");
    MoveToPrevPointButtonDisabledIcon = Object().Require("prev_icon_disabled");
    MoveToNextPointButton = Object().Require<Button>("moveto_next_button");
    MoveToNextPointButtonIcon = Object().Require("next_icon");
    MoveToNextPointButtonDisabledIcon = Object().Require("next_icon_disabled");
    tutorial = Object().Require<Button>("tutorial");
    tutorialBG = Object().Require("tutorial_bg");
}

void ModelhouseMainUI::Initialize() {
    ScreenUI::Initialize();
    AddButtonClickEvent("close_button", [this] { OnClickExit(); });
    AddButtonClickEvent("get_inform_button", [this] { OnClickInquire(); });
    AddToggleClickEvent("sound_toggle", [this](const std::string&, bool isOn) { OnSoundToggle(isOn); });
    AddButtonClickEvent("moveto_prev_button", [this] { OnClickMoveToPrev(); });
    AddButtonClickEvent("moveto_next_button", [this] { OnClickMoveToNext(); });
    AddButtonClickEvent("tutorial", [this] { HideTutorial(); });
}

void ModelhouseMainUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    Dispatcher::Get<MessageUIHide>().Add(this, &ModelhouseMainUI::OnHide);
    // The manager may go before the screens do, so the listener stays when the screen closes.
    modelhouseManager->Stations().OnChangeZone.AddOnce(this, &ModelhouseMainUI::OnChangeZone);
    // The fader lies among the controls and must not catch the touches meant for them.
    WhiteFader->interactable = WhiteFader->blocksRaycasts = false;
    ShowMain(false);
    tutorial->Object().SetActive(false);
    tutorialBG->SetActive(false);
}

void ModelhouseMainUI::Close() {
    ScreenUI::Close();
    // Pairs with the Add in Begin. Without it a closed screen would still be switched on and off
    // by hide messages, and a second opening would listen twice.
    Dispatcher::Get<MessageUIHide>().Remove(this, &ModelhouseMainUI::OnHide);
}

void ModelhouseMainUI::ShowMain(bool show) {
    Main->SetActive(show);
}

void ModelhouseMainUI::OnClickExit() {
    modelhouseManager->AudioController().PlayUISFX();
    UICollection().Open<ModelhouseCloseUI>();
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, modelhouseManager->ScreenTypeOfControls(), {},
                    {{"button_name", "종료"}});
}

void ModelhouseMainUI::OnClickInquire() {
    modelhouseManager->AudioController().PlayUISFX();
    // The text becomes the form's section name, which goes with the events the form records.
    UICollection().Open<ModelhouseInquireUI>(ModelhouseInquireUI::ModelhouseInquireUIParam{"하단"});
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR, {},
                    {{"button_name", "분양정보받기"}});
}

void ModelhouseMainUI::OnHide(bool hide) {
    Object().SetActive(!hide);
}

// While the tutorial is up the pad is off and the speech bubbles are hidden; HideTutorial takes
// back both, so the two must be changed together.
void ModelhouseMainUI::ShowTutorial() {
    tutorial->Object().SetActive(true);
    tutorialBG->SetActive(true);
    // There may be no pad, in which case only the rest is switched.
    if (const Ref<ModelhouseDPad> pad = modelhouseManager->GetDPad())
        pad->SetEnabled(false);
    modelhouseManager->Controls().SetVisibleSpeechBubbleUI(false);
}

void ModelhouseMainUI::HideTutorial() {
    modelhouseManager->AudioController().PlayUISFX();
    tutorial->Object().SetActive(false);
    tutorialBG->SetActive(false);
    if (const Ref<ModelhouseDPad> pad = modelhouseManager->GetDPad())
        pad->SetEnabled(true);
    modelhouseManager->Controls().SetVisibleSpeechBubbleUI(true);
}

void ModelhouseMainUI::EnableInteraction(bool enable) {
    if (CanvasGroup)
        CanvasGroup->blocksRaycasts = enable;
    // This switches the component, while SetZoneButton sets whether the button is interactable.
    // Enabling the controls again therefore does not wake a button that has no station to go to.
    MoveToPrevPointButton->SetEnabled(enable);
    MoveToNextPointButton->SetEnabled(enable);
}

void ModelhouseMainUI::OnSoundToggle(bool isOn) {
    SoundOff->SetActive(!isOn);
    // This is the volume of all that is heard, so turning it off silences the interface clicks
    // along with the music.
    AudioListener::SetVolume(isOn ? 1 : 0);
    // Only once the sound is back can its click be heard.
    if (isOn)
        modelhouseManager->AudioController().PlayUISFX();
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, modelhouseManager->ScreenTypeOfControls(), {},
                    {{"button_name", "배경음악"}, {"status", isOn ? "on" : "off"}});
}

void ModelhouseMainUI::OnClickMoveToPrev() {
    const TourStations& stations = modelhouseManager->Stations();
    // The neighbour is looked up at the moment of the click, from the spot the avatar is at then.
    MoveToNeighbour(stations.GetPrevZoneSpot(stations.CurrentZoneSpot(), false), "이전이동");
}

void ModelhouseMainUI::OnClickMoveToNext() {
    const TourStations& stations = modelhouseManager->Stations();
    MoveToNeighbour(stations.GetNextZoneSpot(stations.CurrentZoneSpot(), false), "다음이동");
}

// The button clicks even at the end of the tour, where it walks nowhere and is not counted.
void ModelhouseMainUI::MoveToNeighbour(const Ref<ModelhouseZoneSpot>& spot, const char* buttonName) {
    modelhouseManager->AudioController().PlayUISFX();
    if (!spot)
        return;
    modelhouseManager->Stations().PlayerMoveToZoneSpot(spot);
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR, {},
                    {{"button_name", buttonName}});
}

// Every entry is told, also into the zone the avatar is in already; only a change of zone changes the buttons.
void ModelhouseMainUI::OnChangeZone(const Ref<ModelhouseZoneSpot>& previous, const Ref<ModelhouseZoneSpot>& next) {
    // No previous spot counts as an empty name. Going from no spot to zone A updates the buttons,
    // from one spot of A to another does not, and from A to no spot does again.
    const std::string previousName = previous ? previous->ZoneName() : std::string();
    if ((next && next->ZoneName() == previousName) || (!next && previousName.empty()))
        return;
    // The buttons ask the same lookups as the clicks, but from the spot just entered, so a button
    // is live when that spot has a neighbour on its side.
    SetZoneButton(MoveToPrevPointButton, MoveToPrevPointButtonIcon, MoveToPrevPointButtonDisabledIcon,
                  bool(modelhouseManager->Stations().GetPrevZoneSpot(next, false)));
    SetZoneButton(MoveToNextPointButton, MoveToNextPointButtonIcon, MoveToNextPointButtonDisabledIcon,
                  bool(modelhouseManager->Stations().GetNextZoneSpot(next, false)));
}

// The two icons are exchanged together with the button's state, so exactly one of them is switched
// on.
void ModelhouseMainUI::SetZoneButton(const Ref<Button>& button, const Ref<SceneObject>& icon,
                                     const Ref<SceneObject>& disabledIcon, bool enabled) {
    button->SetInteractable(enabled);
    icon->SetActive(enabled);
    disabledIcon->SetActive(!enabled);
}

}  // namespace plinth::modelhouse
