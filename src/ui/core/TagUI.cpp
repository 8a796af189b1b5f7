/*
 * Gathers the clicks of a tag's buttons into its one `OnClick` event.
 */
#include "ui/core/TagUI.h"

#include "engine/canvas/widgets/Button.h"

namespace plinth::inline ui {

void TagUI::Initialize() {
    for (const Ref<Button>& button : FindAll<Button>())
        button->clicked.Add(this, [this, name = button->Object().Name()] { OnClick.Raise(*this, name); });
    LocalizeTexts();
}

void TagUI::Click(const std::string& name) {
    // Raises `OnClick` directly, without going through the button's own `clicked`.
    if (Find<Button>(name))
        OnClick.Raise(*this, name);
}

void TagUI::SetImage(std::string_view name, std::string_view imageName) {
    // Without the qualifier this would call itself.
    if (!imageName.empty())
        WidgetOwner::SetImage(name, imageName);
}

}  // namespace plinth::inline ui
