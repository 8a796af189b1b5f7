#pragma once

#include "engine/canvas/RectTransform.h"

namespace plinth::inline engine {

/// Cuts what is below its object to the object's rectangle, for drawing and for touches.
class Mask final : public RectComponent {
public:
    void Describe(Fields& fields) override;

    /// Of the corners; half the size or more gives a circle.
    float radius = 0;

private:
    void OnCreate() override { Transform().roles.mask = this; }
};

}  // namespace plinth::inline engine
