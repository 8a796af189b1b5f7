#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace plinth::inline engine {

/// Keeps at most one of the toggles below it on.
class ToggleGroup final : public RectComponent {
public:
    void Describe(Fields& fields) override;

    /// Whether the one that is on may be switched off.
    bool allowSwitchOff = false;
};

/// A widget that a click switches on or off.
class Toggle : public Selectable {
public:
    bool IsOn() const { return on; }
    /// Raises `valueChanged` if this changes it, after that of any toggle that its group switches off.
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }
    /// The graphic that is shown only while it is on; may be empty.
    const Ref<Graphic>& CheckGraphic() const { return graphic; }

    void OnPointerClick(const PointerEvent&) override;
    void Describe(Fields& fields) override;

    Event<bool> valueChanged;

protected:
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void Become(bool value, bool notify);
    void Show();

    bool on = false;
    Ref<Graphic> graphic;
    /// Active only while it is on, and only while it is off.
    Ref<SceneObject> whenOn, whenOff;
};

}  // namespace plinth::inline engine
