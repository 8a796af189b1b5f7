/*
 * Gives the bar's lists their common parts: rows found by key, two looks for a row, and a button
 * that changes while its list is open. Enabling and disabling the list drives the button's look.
 */
#include "danji/screens/hud/HudSelectPopup.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"

#include <fmt/format.h>

namespace plinth::danji {

namespace {

constexpr float DropBelowButton = 84;
constexpr float DefaultFontSize = 42, SelectedFontSize = 44;

}  // namespace

void HudSelectPopup::PlaceAtButton() {
    // The button and the list have different parents, so the height goes through world space into
    // the list's parent. A button at 200 there puts the list at 200 - 84 = 116, with x unchanged.
    // The target button must be set.
    const Vec2 middle = targetButton->Require<RectTransform>().WorldRect().Center();
    const float buttonY = Object().Parent()->InverseTransformPoint({middle, 0}).y;
    Object().SetLocalPosition(WithY(Object().LocalPosition(), buttonY - DropBelowButton));
}

SceneObject& HudSelectPopup::Row(std::string_view key) const {
    // The key "price" leads to "panel_body/price_button", so keys must match the object names.
    return Object().Require(fmt::format("panel_body/{}_button", key));
}

void HudSelectPopup::OnClick(std::string_view key, std::function<void()> action) {
    Row(key).Require<Button>().clicked.Add(this, std::move(action));
}

void HudSelectPopup::SelectButton(std::string_view key, bool select) const {
    SceneObject& row = Row(key);
    row.Require<Graphic>().SetColor(select ? selectBackgroundColor : defaultBackgroundColor);
    for (const Ref<Text>& text : row.GetComponentsInChildren<Text>()) {
        text->SetColor(select ? selectTextColor : defaultTextColor);
        text->SetBold(select);
        text->SetFontSize(select ? SelectedFontSize : DefaultFontSize);
    }
}

void HudSelectPopup::ShowButtonAsOpen(bool open) const {
    if (!targetButton)
        return;
    // An open list turns off the button's own graphic and shows its "body" child instead; closing
    // reverses both.
    targetButton->Require<Graphic>().SetEnabled(!open);
    targetButton->Require("body").SetActive(open);
}

void HudSelectPopup::Describe(Fields& fields) {
    fields("targetButton", targetButton);
    fields("defaultTextColor", defaultTextColor);
    fields("selectTextColor", selectTextColor);
    fields("defaultBackgroundColor", defaultBackgroundColor);
    fields("selectBackgroundColor", selectBackgroundColor);
}

}  // namespace plinth::danji
