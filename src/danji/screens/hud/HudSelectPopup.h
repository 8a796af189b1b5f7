#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

struct DanjiServices;

/// Base of the lists that grow out of a button of the bottom bar.
class HudSelectPopup : public Component {
public:
    void Construct(const DanjiServices& value) { services = &value; }
    /// Moves it to the height of its button, which it then encloses.
    void PlaceAtButton();
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { ShowButtonAsOpen(true); }
    void OnDisable() override { ShowButtonAsOpen(false); }

    /// The row of the option `key`.
    SceneObject& Row(std::string_view key) const;
    void OnClick(std::string_view key, std::function<void()> action);
    void SelectButton(std::string_view key, bool select) const;

    const DanjiServices* services = nullptr;

private:
    void ShowButtonAsOpen(bool open) const;

    Ref<SceneObject> targetButton;
    Color defaultTextColor, selectTextColor, defaultBackgroundColor, selectBackgroundColor;
};

}  // namespace plinth::danji
