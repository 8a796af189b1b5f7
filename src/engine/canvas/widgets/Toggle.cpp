/*
 * Switches a state on and off and shows it through optional parts. `Set` applies the rule of the
 * group, then `Become` changes one toggle, shows it and raises its event.
 */
#include "engine/canvas/widgets/Toggle.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/layout/Layout.h"

namespace plinth::inline engine {
namespace {

Ref<ToggleGroup> GroupOf(const Toggle& toggle) {
    const Ref<ToggleGroup> group = toggle.Object().GetComponentInParent<ToggleGroup>();
    // A disabled group counts as none, so its toggles switch independently.
    return group && group->Enabled() ? group : nullptr;
}

}  // namespace

void ToggleGroup::Describe(Fields& fields) {
    fields("allowSwitchOff", allowSwitchOff);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const Ref<ToggleGroup> group = GroupOf(*this);
    // This holds for clicks only: code can still switch off the last toggle of such a group
    // through `SetOn`.
    if (Responds() && !(on && group && !group->allowSwitchOff))
        SetOn(!on);
}

void Toggle::Set(bool value, bool notify) {
    if (on == value)
        return;

    if (const Ref<ToggleGroup> group = GroupOf(*this); group && value)
        for (const Ref<Toggle>& other : group->Object().GetComponentsInChildren<Toggle>(Inactive::Include))
            if (other && GroupOf(*other) == group)
                other->Become(false, notify);
    Become(value, notify);
}

void Toggle::Become(bool value, bool notify) {
    if (std::exchange(on, value) == value)
        return;
    Show();
    if (notify)
        valueChanged.Raise(value);
}

void Toggle::Show() {
    if (graphic)
        graphic->SetEnabled(on);
    if (whenOn)
        whenOn->SetActive(on);
    if (whenOff)
        whenOff->SetActive(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("on", on);
    fields("graphic", graphic);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
}

}  // namespace plinth::inline engine
