/*
 * A filter button whose state is kept in which of its two faces, Select or DeSelect, is shown.
 * Init names it, colours it and subscribes it to the bottom bar's message; Release ends that
 * subscription, so the two calls belong in pairs. A click flips the button and tells the viewer,
 * while the bottom bar's message flips it silently.
 */
#include "modelhouse/viewers/ModelhouseRoomTypeButton.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Theme.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/viewers/ModelhouseObjectVRData.h"
#include "ui/core/WidgetOwner.h"

namespace plinth::modelhouse {
namespace {

// Weighs the channels by how bright the eye finds them, as Rec. 709 luminance does: pure green
// gives 0.7152 and counts as pale, pure red gives 0.2126 and does not.
bool IsPale(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.55f;
}

}  // namespace

void ModelhouseRoomTypeButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Select", Select);
    fields("DeSelect", DeSelect);
}

void ModelhouseRoomTypeButton::OnCreate() {
    if (Button* button = Object().TryGet<Button>())
        button->clicked.Add(this, [this] { OnClickSelectButton(); });
}

void ModelhouseRoomTypeButton::Init(std::string type) {
    roomType = std::move(type);
    for (const Ref<Text>& text : Object().GetComponentsInChildren<Text>(Inactive::Include))
        text->SetText(roomType);
    SetActive(true);
    if (Select) {
        const Color color = ModelhouseObjectVRData::GetRoomTypeColor(roomType);
        if (Graphic* face = Select->TryGet<Graphic>())
            face->SetColor(color);
        // White reads on the deep colours of the table; on its pale ones the name is written in ink.
        if (const Ref<Text> label = Select->GetComponentInChildren<Text>(Inactive::Include); label && IsPale(color))
            label->SetColor(Theme::ColorOf("ink"));
    }
    Dispatcher::Get<MessageToggleBottomRoomType>().Add(this, &ModelhouseRoomTypeButton::OnToggleBottomRoomType);
}

void ModelhouseRoomTypeButton::Release() {
    Dispatcher::Get<MessageToggleBottomRoomType>().Remove(this, &ModelhouseRoomTypeButton::OnToggleBottomRoomType);
}

bool ModelhouseRoomTypeButton::IsSelected() const {
    return Shown(Select);
}

void ModelhouseRoomTypeButton::ToggleSelect(bool dispatch) {
    SetActive(!IsSelected());
    // Read again after the flip, so that both the analytics record and the message carry the new
    // state.
    const bool selected = IsSelected();
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR_VIEW_TYPE_INFORMATION,
                    {{"dialog_name", "필터"},
                     {"button_name", roomType},
                     {"section_name", std::string(ModelhouseObjectVRData::GetCategory(roomType))},
                     {"status", selected ? "on" : "off"}});
    // Only a click dispatches; a flip that came by message is recorded but not sent on.
    if (dispatch)
        Dispatcher::Get<MessageUpdateSelectRoomType>().Dispatch(roomType, selected);
}

void ModelhouseRoomTypeButton::SetActive(bool active) {
    if (Select)
        Select->SetActive(active);
    if (DeSelect)
        DeSelect->SetActive(!active);
}

// The message names a type and not a button, so a button passes over those of other types.
void ModelhouseRoomTypeButton::OnToggleBottomRoomType(const std::string& type) {
    if (type == roomType)
        ToggleSelect(false);
}

}  // namespace plinth::modelhouse
