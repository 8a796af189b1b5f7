#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace plinth::inline engine {

class Button;
class ScrollView;
class Text;

/// Picks one of a few texts from a list that a click opens. Include "widgets/Dropdown.json" for its parts.
class Dropdown : public Selectable {
public:
    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the value if it is still in range; raises nothing.
    void SetOptions(std::vector<std::string> texts);
    /// The index of the chosen option.
    int Value() const { return value; }
    /// Limited to the options. Raises `valueChanged` if this changes it.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent&) override;
    void Describe(Fields& fields) override;

    Event<int> valueChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose(int index);
    void Open();
    void PlaceCard();
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    /// `item` is copied for each option; a touch on `backdrop` closes `list`.
    Ref<SceneObject> list;
    Ref<ScrollView> card;
    Ref<Button> item, backdrop;
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace plinth::inline engine
