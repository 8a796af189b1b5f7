#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Graphic.h"

namespace plinth::inline engine {

/// The tints of a widget's graphic.
struct StateColors {
    Color normal = colors::White;
    Color pressed{0.88f, 0.88f, 0.88f};
    Color disabled = colors::White.WithAlpha(0.4f);
};

/// Base of the widgets that are pressed. Its whole rectangle is touchable, with or without a graphic.
/// An override of one of its hooks calls this class's too.
class Selectable : public RectComponent, public IPointerHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Also enabled, and in no locked `CanvasGroup`.
    bool Responds() const;
    bool IsPressed() const { return pressed; }

    const StateColors& Colors() const { return stateColors; }
    void SetColors(const StateColors& value);
    /// The graphic that is tinted: by default the first on this object or below it. May be empty.
    Ref<Graphic> TargetGraphic();
    /// Tints `graphic` from now on, at once in the present state; the one before keeps its last tint.
    void SetTargetGraphic(const Ref<Graphic>& graphic);
    /// Forgets any press, and shows the resulting state without a fade.
    void ResetState();

    void OnPointerDown(const PointerEvent&) override { pressed = Responds(); }
    void OnPointerEnter(const PointerEvent&) override { pressed = Responds(); }
    void OnPointerExit(const PointerEvent&) override { pressed = false; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { Transform().roles.touchArea = this; }
    void OnEnable() override { ResetState(); }
    void OnDisable() override { ResetState(); }
    void LateUpdate() override;

private:
    Color StateColor() const;

    bool interactable = true, pressed = false;
    StateColors stateColors;
    Ref<Graphic> target;
};

}  // namespace plinth::inline engine
