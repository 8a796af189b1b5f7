#pragma once

#include "engine/canvas/RectTransform.h"

namespace plinth::inline engine {

/// Makes the outermost overlay canvas, on the same object, keep its proportions on every screen.
class CanvasScaler final : public RectComponent {
public:
    /// Pixels to a unit.
    float FactorFor(Vec2 screenSize) const;

    void Describe(Fields& fields) override;

    /// Makes a unit one pixel.
    bool constantPixelSize = false;
    Vec2 referenceResolution{1080, 1920};
    /// 0 keeps the reference width and 1 the reference height. With none, the whole reference size fits on the
    /// screen, turned if the screen lies on its side.
    std::optional<float> match;
};

}  // namespace plinth::inline engine
