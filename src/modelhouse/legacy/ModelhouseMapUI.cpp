/*
 * Keeps one zone chosen on the map and moves that choice by the previous and next buttons or by a
 * zone's own button. Buttons are tied to zones by object name, and SetZone changes the choice, the
 * texts, the highlight and the go button together. Begin starts from the avatar's zone and
 * triggers the opening animation. The go and close buttons only trigger the closing one, whose end
 * event closes the screen. The view and the go and close clicks are recorded; stepping between
 * zones is not.
 */
#include "modelhouse/legacy/ModelhouseMapUI.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/widgets/Button.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "modelhouse/walkthrough/TourStations.h"

namespace plinth::modelhouse {

namespace {

constexpr const char* DialogName = "투어맵설명";

}  // namespace

void ModelhouseMapUI::Initialize() {
    ScreenUI::Initialize();
    AddButtonClickEvent("prev_button", [this] { OnClickPrevButton(); });
    AddButtonClickEvent("next_button", [this] { OnClickNextButton(); });
    AddButtonClickEvent("close_button", [this] { OnClickButton(); });
    GoButton = AddButtonClickEvent("go_button", [this] { OnClickGo(); });
    CurrentZoneMark = Find<RectTransform>("current");
    Animator = Find<engine::Animator>("background");

    // Without a "path" object the list stays empty: stepping through the zones still works, but no
    // button is highlighted and Begin hides the mark.
    if (const Ref<RectTransform> path = Find<RectTransform>("path"))
        for (const Ref<Button>& button : path->Object().GetComponentsInChildren<Button>())
            ZoneButtons.push_back(button);
    // A button named after no zone keeps its own label and does nothing.
    for (const Ref<Button>& button : ZoneButtons) {
        const std::string name = button->Object().Name();
        const Ref<ModelhouseZoneSpot> spot = tourStations->GetZoneSpot(name);
        if (!spot)
            continue;
        if (const Ref<Text> label = button->Object().GetComponentInChildren<Text>(Inactive::Include))
            label->SetText(LiteralText(spot->ZoneTitle));
        // The name is captured by value, because the local it comes from is gone by the time of a
        // click.
        button->clicked.Add(this, [this, name] { OnClickZoneButton(name); });
    }
    AddAnimationEndEvent("background", "Close", [this] { Close(); });
}

void ModelhouseMapUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    if (const Ref<ModelhouseZoneSpot> spot = tourStations->CurrentZoneSpot()) {
        SetZone(spot);
        Animator->SetTrigger("Open");
        // The mark shows where the avatar is and is placed only here, so it stays put while the
        // choice moves. A zone without a button hides it.
        const Ref<RectTransform> button = FindZoneRectTransform(spot);
        if (button)
            CurrentZoneMark->Object().SetPosition(button->Object().Position());
        CurrentZoneMark->Object().SetActive(bool(button));
    } else {
        Close();
    }
    Record(PinpointEventType::HS_SCREEN_VIEW, CurrentSection());
}

void ModelhouseMapUI::SetZone(const Ref<ModelhouseZoneSpot>& spot) {
    SetText("zone_title", spot ? LiteralText(spot->ZoneTitle) : std::string());
    SetText("zone_message", spot ? LiteralText(spot->ZoneDetail) : std::string());
    // Go is disabled for the zone where the avatar already stands, and when no zone is chosen.
    GoButton->SetInteractable(spot && !tourStations->IsCurrentZone(*spot));
    ZoneSpot = spot;
    for (const Ref<Button>& button : ZoneButtons)
        if (const Ref<SceneObject> select = button->Object().FindChild("select"))
            select->SetActive(spot && button->Object().Name() == spot->Object().Name());
}

Ref<RectTransform> ModelhouseMapUI::FindZoneRectTransform(const Ref<ModelhouseZoneSpot>& spot) const {
    if (!spot)
        return {};
    for (const Ref<Button>& button : ZoneButtons)
        if (button->Object().Name() == spot->Object().Name())
            return button->Transform();
    return {};
}

void ModelhouseMapUI::OnClickPrevButton() {
    // Steps from the zone on show, not from the avatar's; when no zone comes back, the choice
    // stays as it was.
    if (const Ref<ModelhouseZoneSpot> spot = tourStations->GetPrevZoneSpot(ZoneSpot, true))
        SetZone(spot);
}

void ModelhouseMapUI::OnClickNextButton() {
    if (const Ref<ModelhouseZoneSpot> spot = tourStations->GetNextZoneSpot(ZoneSpot, true))
        SetZone(spot);
}

void ModelhouseMapUI::OnClickZoneButton(const std::string& name) {
    if (name.empty())
        return;
    if (const Ref<ModelhouseZoneSpot> spot = tourStations->GetZoneSpot(name))
        SetZone(spot);
}

void ModelhouseMapUI::OnClickGo() {
    tourStations->PlayerMoveToZoneSpot(ZoneSpot);
    // The section here is the zone travelled to, while the view and the close click give the zone
    // where the avatar is.
    Record(PinpointEventType::HS_SCREEN_CLICK, ZoneSpot ? ZoneSpot->ZoneName() : std::string(), "바로이동");
    Animator->SetTrigger("Close");
}

void ModelhouseMapUI::OnClickButton() {
    Animator->SetTrigger("Close");
    Record(PinpointEventType::HS_SCREEN_CLICK, CurrentSection(), "닫기");
}

std::string ModelhouseMapUI::CurrentSection() const {
    const Ref<ModelhouseZoneSpot> current = tourStations->CurrentZoneSpot();
    return current ? current->ZoneName() : std::string();
}

// The go button names its zone behind the campaign's name; the others ahead of it.
void ModelhouseMapUI::Record(PinpointEventType type, std::string section, const char* buttonName) const {
    // A close click in zone A puts dialog_name, section_name A and button_name in `before`. Going
    // to zone B puts dialog_name and button_name there, and section_name B in `after`. A view has
    // no button_name.
    EventAttributes before{{"dialog_name", DialogName}}, after;
    // The go click is told by its label, so this text must stay equal to the one OnClickGo passes.
    // The null test comes first because a string_view must not be built from a null pointer.
    const bool go = buttonName && std::string_view(buttonName) == "바로이동";
    if (!go)
        before.emplace_back("section_name", section);
    if (buttonName)
        before.emplace_back("button_name", buttonName);
    if (go)
        after.emplace_back("section_name", section);
    tourCampaign->AddCampaignCode(after);
    RecordTourEvent(type, ScreenType::PLINTH_SALE3DTOUR, std::move(before), after, TourAdName::Complex);
}

}  // namespace plinth::modelhouse
