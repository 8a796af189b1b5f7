#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/widgets/CanvasEffect.h"

namespace plinth::inline ui {

/// Slides a rectangle out to the right, and then destroys itself.
class CanvasFadeMove : public DelayedEffect {
public:
    /// With `reset`, the rectangle returns to where it is now once the slide ends or is cut short.
    void SetTarget(RectTransform& rect, bool reset);

private:
    void OnDisable() override { Finish(); }
    void Step(float deltaTime) override;
    void Finish();

    Ref<RectTransform> target;
    std::optional<Vec2> origin;
};

}  // namespace plinth::inline ui
