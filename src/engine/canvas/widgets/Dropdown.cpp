#include "engine/canvas/widgets/Dropdown.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"

namespace plinth::inline engine {

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    Choose(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    Choose(index);
    if (value != before)
        valueChanged.Raise(value);
}

void Dropdown::Choose(int index) {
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
}

void Dropdown::Close() {
    list->SetActive(false);
    for (const Ref<SceneObject>& row : std::exchange(rows, {}))
        Destroy(row);
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    backdrop->clicked.Add(this, &Dropdown::Close);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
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
    fields("item", item);
    fields("backdrop", backdrop);
}

}  // namespace plinth::inline engine
