/*
 * Shows the chosen option in a label and, on a click, a list with one button per option. A
 * non-empty rows means that the list is open. Changes of the options or the value go through
 * Choose, which limits the index, rewrites the label and closes the list.
 */
#include "engine/canvas/widgets/Dropdown.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/system/Screen.h"

namespace plinth::inline engine {

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    Choose(value);
}

void Dropdown::SetValue(int index) {
    // Compared after limiting: with three options and the last one chosen, asking for index 9
    // raises nothing.
    const int before = value;
    Choose(index);
    if (value != before)
        valueChanged.Raise(value);
}

void Dropdown::Choose(int index) {
    // Without options the upper bound is -1, and the outer max lifts the result back to 0;
    // std::clamp must not be given such bounds.
    value = std::max(0, std::min(index, int(options.size()) - 1));
    label->SetLiteral(options.empty() ? "" : options[value]);
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (Responds() && !options.empty() && rows.empty())
        Open();
}

void Dropdown::Open() {
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& row = Instantiate(*item, item->Object().Parent());
        row.clicked.Add(this, [this, index] { SetValue(index); });
        row.Object().SetActive(true);
        rows.emplace_back(row.Object());

        const Ref<Text> text = row.Object().GetComponentInChildren<Text>();
        text->SetLiteral(options[index]);
        text->SetBold(index == value);
    }
    list->SetActive(true);
    // Last, because the card is measured with its rows in it.
    PlaceCard();
}

// Below the field, or above it where more of the list fits there. What does not fit scrolls.
void Dropdown::PlaceCard() {
    constexpr float Gap = 12, ScreenMargin = 48;

    RectTransform& rect = card->Transform();
    rect.RebuildLayout();
    const float wanted = card->Content().Height();

    const Rect field = Transform().WorldRect(), screen = Screen::Metrics().safeArea;
    // Turns world distances into the card's own units. At scale 2, a field 500 above the safe
    // area's bottom leaves 500 / 2 - 48 = 202 below.
    const float scale = Object().WorldScale().y;
    const float below = (field.min.y - screen.min.y) / scale - ScreenMargin;
    const float above = (screen.max.y - field.max.y) / scale - ScreenMargin;
    const bool upwards = wanted > below && above > below;

    // Opening downwards, the card's top edge hangs from the anchor at the bottom; opening upwards,
    // both are mirrored.
    const float edge = upwards ? 1 : 0;
    rect.SetAnchors({0, edge}, {1, edge});
    rect.SetPivot({0.5f, 1 - edge});
    rect.SetAnchoredPosition({0, upwards ? Gap : -Gap});
    rect.SetHeight(std::min(wanted, upwards ? above : below));
}

void Dropdown::Close() {
    list->SetActive(false);
    // Rows is emptied before the first is destroyed; closing a closed list destroys nothing.
    for (const Ref<SceneObject>& row : std::exchange(rows, {}))
        Destroy(row);
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    backdrop->clicked.Add(this, &Dropdown::Close);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // Brings a value and options that were loaded from fields into range and onto the label.
    Choose(value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    if (list)
        Close();
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", options);
    fields("value", value);
    fields("label", label);
    fields("list", list);
    fields("card", card);
    fields("item", item);
    fields("backdrop", backdrop);
}

}  // namespace plinth::inline engine
