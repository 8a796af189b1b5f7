/*
 * Shows one zone on a card, starting from the avatar's, and lets the buttons step to others or
 * send the avatar to the one shown. SetZone changes the texts, the go button and the remembered
 * zone together. The close and go buttons only trigger the closing animation; its end event calls
 * Close, which also ends the subscription to the hide message that Begin made.
 */
#include "modelhouse/legacy/ModelhouseZoneUI.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/widgets/Button.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "modelhouse/walkthrough/TourStations.h"

namespace plinth::modelhouse {

void ModelhouseZoneUI::Initialize() {
    ScreenUI::Initialize();
    PrevButton = AddButtonClickEvent("prev_button", [this] { OnClickPrevButton(); });
    NextButton = AddButtonClickEvent("next_button", [this] { OnClickNextButton(); });
    AddButtonClickEvent("close_button", [this] { OnClickCloseUIButton(); });
    GoButton = AddButtonClickEvent("go_button", [this] { OnClickGoButton(); });
    Image = Find<RawImage>("image");
    Animator = Find<engine::Animator>("background");
    AddAnimationEndEvent("background", "Close", [this] { Close(); });
}

void ModelhouseZoneUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    const Ref<ModelhouseZoneSpot> spot = tourStations->CurrentZoneSpot();
    // Leaves before the animation and the subscription, so a card that never opened does not
    // listen for the hide message.
    if (!spot) {
        Close();
        return;
    }
    SetZone(spot);
    Animator->SetTrigger("Open");
    // The flag keeps a second Begin without a Close between from subscribing twice; Close resets
    // it for the next opening.
    if (!std::exchange(listening, true))
        Dispatcher::Get<MessageUIHide>().Add(this, &ModelhouseZoneUI::OnHide);
}

void ModelhouseZoneUI::Close() {
    ScreenUI::Close();
    listening = false;
    Dispatcher::Get<MessageUIHide>().Remove(this, &ModelhouseZoneUI::OnHide);
}

// The title is the zone's own name; its longer title is the map's.
void ModelhouseZoneUI::SetZone(const Ref<ModelhouseZoneSpot>& spot) {
    SetText("title", spot ? LiteralText(spot->ZoneName()) : std::string());
    SetText("explain", spot ? LiteralText(spot->ZoneDetail) : std::string());
    // The button is hidden, not just disabled, when the avatar is already in the zone shown.
    GoButton->Object().SetActive(spot && !tourStations->IsCurrentZone(*spot));
    ZoneSpot = spot;
}

void ModelhouseZoneUI::OnClickPrevButton() {
    if (const Ref<ModelhouseZoneSpot> spot = tourStations->GetPrevZoneSpot(ZoneSpot, true))
        SetZone(spot);
}

void ModelhouseZoneUI::OnClickNextButton() {
    if (const Ref<ModelhouseZoneSpot> spot = tourStations->GetNextZoneSpot(ZoneSpot, true))
        SetZone(spot);
}

void ModelhouseZoneUI::OnClickCloseUIButton() {
    Animator->SetTrigger("Close");
}

void ModelhouseZoneUI::OnClickGoButton() {
    tourStations->PlayerMoveToZoneSpot(ZoneSpot);
    Animator->SetTrigger("Close");
}

void ModelhouseZoneUI::OnHide(bool value) {
    // Only the object's active state changes: the subscription and the chosen zone stay, so the
    // card comes back as it was.
    Object().SetActive(!value);
}

}  // namespace plinth::modelhouse
