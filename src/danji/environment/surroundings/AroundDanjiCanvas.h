#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace plinth::inline engine {
class Graphic;
class Text;
}  // namespace plinth::inline engine

namespace plinth::inline data {
struct AroundDanjiData;
}

namespace plinth::inline ui {
class ScaleInterpolator;
}

namespace plinth::danji {

/// The title above a neighbouring complex: its name, its number of households and its date of approval.
class AroundDanjiCanvas : public Component {
public:
    void Construct(const AroundDanjiData& data);
    void Describe(Fields& fields) override;

    void SetSelected(bool selected);
    /// In the canvas's units.
    float Width() const;

    Event<> clicked;

private:
    Ref<Text> buttonText, itemCountInformationText;
    Ref<Graphic> backgroundImage;
    /// Optional.
    Ref<ScaleInterpolator> selectedInterpolator;
};

}  // namespace plinth::danji
