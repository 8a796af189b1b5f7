/*
 * Finds widgets by the names of their objects below this one and changes them. The setters for
 * texts, colors and buttons work through `FindAll` and so reach each match, while activity and
 * images go by a single match. No result is kept between calls, so a widget added or renamed later
 * is found by the next call.
 */
#include "ui/core/WidgetOwner.h"

#include "engine/canvas/graphics/ImageView.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/diagnostics/StringTable.h"
#include "ui/core/SpriteStore.h"

#include <fmt/format.h>

namespace plinth::inline ui {

void WidgetOwner::SetActive(std::string_view name, bool active) {
    if (const Ref<SceneObject> object = Object().FindDescendant(name))
        object->SetActive(active);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

bool Shown(const Ref<SceneObject>& object) {
    return object && object->ActiveSelf();
}

bool WidgetOwner::IsActive(std::string_view name) const {
    return Shown(Object().FindDescendant(name));
}

void WidgetOwner::SetText(std::string_view name, const std::string& value) {
    for (const Ref<Text>& text : FindAll<Text>(name))
        text->SetText(value);
}

void WidgetOwner::SetText(std::string_view name, std::string_view text, std::string_view color) {
    // A text "hi" with the color "FF0000" becomes "<#FF0000>hi</color>". The text goes in as it
    // is, so tags of its own still count.
    SetText(name, fmt::format("<#{}>{}</color>", color, text));
}

void WidgetOwner::SetTextColor(std::string_view name, Color color) {
    for (const Ref<Text>& text : FindAll<Text>(name))
        text->SetColor(color);
}

void WidgetOwner::SetButtonInteractable(std::string_view name, bool interactable) {
    for (const Ref<Button>& button : FindAll<Button>(name))
        button->SetInteractable(interactable);
}

void WidgetOwner::SetImage(std::string_view name, std::string_view imageName) {
    // The store is looked for on this very object, not below it. Without one the image keeps the
    // sprite it has.
    const auto* store = Object().TryGet<SpriteStore>();
    if (const Ref<ImageView> image = Find<ImageView>(name); image && store)
        image->SetSprite(store->Named(imageName));
}

void WidgetOwner::LocalizeTexts() {
    // What the widget shows now serves as the key, so this belongs before any code that fills in
    // values; a second run would look up the translated texts.
    for (const Ref<Text>& text : FindAll<Text>())
        text->SetText(GetStringByKey(text->GetText()));
}

}  // namespace plinth::inline ui
