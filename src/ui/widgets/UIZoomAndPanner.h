#pragma once

#include "engine/canvas/RectTransform.h"

namespace plinth::inline ui {

/// Lets two fingers, or one and the wheel, enlarge a picture that fills the screen, and move it while it is enlarged.
class UIZoomAndPanner final : public Component {
public:
    /// Puts the picture back at its size and place; it may be moved at once if it has been enlarged before.
    void Reset();
    void Describe(Fields& fields) override;

    /// Set once the picture has been enlarged, when it may be moved; `Reset` leaves it, and whoever shows another
    /// picture clears it.
    bool isZoomed = false;

private:
    void Update() override;
    void ZoomAndPan(float zoom, Vec2 pan);

    Ref<RectTransform> target;
    float minScale = 1, maxScale = 16;
    float speed = 1.5f;
};

}  // namespace plinth::inline ui
