#pragma once

#include "engine/canvas/RectTransform.h"

namespace plinth::inline ui {

/// Undoes the canvas's scaling: anchored at the canvas's centre, it places its children in pixels from the bottom left.
class CanvasScalerFollower : public RectComponent {
    void OnEnable() override;
    void Update() override;

    Ref<RectTransform> scaled;
};

}  // namespace plinth::inline ui
