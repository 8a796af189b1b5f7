/*
 * Keeps the pressed state and tint shared by the widgets built on it. Changes of state only set
 * flags; `LateUpdate` notices that the tint differs from `StateColor` and fades towards it, while
 * `SetColors` and `ResetState` apply it at once.
 */
#include "engine/canvas/widgets/Selectable.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {
namespace {

constexpr float FadeSeconds = 0.08f;
constexpr float ColorStep = 1.f / 255;

bool IsLocked(const Ref<SceneObject>& object) {
    if (!object)
        return false;
    const auto* group = object->TryGet<CanvasGroup>();
    // One enabled group that isn't interactable, at any height above, locks the whole branch.
    return (group && group->Enabled() && !group->interactable) || IsLocked(object->Parent());
}

}  // namespace

bool Selectable::Responds() const {
    return interactable && IsActiveAndEnabled() && !IsLocked(Object());
}

void Selectable::SetColors(const StateColors& value) {
    stateColors = value;
    if (const Ref<Graphic> graphic = TargetGraphic())
        graphic->tint = StateColor();
}

Ref<Graphic> Selectable::TargetGraphic() {
    // The search result is kept, so it runs again only while there is no target, as after
    // `SetTargetGraphic` with an empty reference.
    if (!target)
        target = Object().GetComponentInChildren<Graphic>(Inactive::Include);
    return target;
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& graphic) {
    target = graphic;
    SetColors(stateColors);
}

void Selectable::ResetState() {
    pressed = false;
    SetColors(stateColors);
}

Color Selectable::StateColor() const {
    // Only the widget's own flag picks the disabled tint; a lock by a `CanvasGroup` blocks presses
    // without showing it.
    return !interactable ? stateColors.disabled : pressed ? stateColors.pressed : stateColors.normal;
}

void Selectable::LateUpdate() {
    if (!target || target->tint == StateColor())
        return;

    const Color left = StateColor() - target->tint;
    const float step = Time::UnscaledDelta() / FadeSeconds;
    // Each frame covers a share of what is left, so the fade slows down and would never quite end;
    // a remainder below one step of an 8-bit channel is therefore closed at once.
    const bool arrived = step >= 1 || glm::length(Vec4(left.r, left.g, left.b, left.a)) < ColorStep;
    target->tint = arrived ? StateColor() : target->tint + left * step;
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("target", target);
    fields("normalColor", stateColors.normal);
    fields("pressedColor", stateColors.pressed);
    fields("disabledColor", stateColors.disabled);
}

}  // namespace plinth::inline engine
