#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline ui {

/// What screens and tags share: reaching the widgets below them by their objects' names, inactive ones included.
/// A name that matches nothing is passed over quietly. Each call walks the subtree, so per-frame code keeps a `Ref`.
class WidgetOwner : public Component {
public:
    /// The first `T` in hierarchy order on an object of that name.
    template <class T>
    Ref<T> Find(std::string_view name) const {
        Ref<T> found;
        Object().AnyDescendant([&](SceneObject& it) { return it.Name() == name && (found = it.GetComponent<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return Object().GetComponentsInChildren<T>(Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> FindAll(std::string_view name) const {
        std::vector<Ref<T>> found;
        Object().ForEachDescendant([&](SceneObject& it) {
            if (it.Name() == name && it.TryGet<T>())
                found.push_back(it.GetComponent<T>());
        });
        return found;
    }

    /// These two go by the first object of that name, and its own flag.
    void SetActive(std::string_view name, bool active);
    bool IsActive(std::string_view name) const;

    /// These set every widget of that name. `value` is rich text, and is not looked up in the string table.
    void SetText(std::string_view name, const std::string& value);
    /// `color` is "RRGGBB".
    void SetText(std::string_view name, std::string_view text, std::string_view color);
    void SetTextColor(std::string_view name, Color color);
    void SetButtonInteractable(std::string_view name, bool interactable);

    /// Shows a sprite of the `SpriteStore` on this object, or none when the store has no such sprite.
    void SetImage(std::string_view name, std::string_view imageName);

protected:
    /// Replaces each text that is a key of the string table.
    void LocalizeTexts();
};

/// Shows or hides an object that a screen or its parts hold; one that is missing or gone is passed over quietly, as
/// a name that matches nothing is.
void Show(const Ref<SceneObject>& object, bool shown);
/// Whether such an object is there and shown by its own flag; one that is missing or gone is not.
bool Shown(const Ref<SceneObject>& object);
/// The same for the object of a widget or other part.
template <std::derived_from<Component> Part>
void Show(const Ref<Part>& part, bool shown) {
    if (part)
        part->Object().SetActive(shown);
}
template <std::derived_from<Component> Part>
bool Shown(const Ref<Part>& part) {
    return part && part->Object().ActiveSelf();
}

}  // namespace plinth::inline ui
