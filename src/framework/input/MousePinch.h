#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace plinth::inline engine {
class Graphic;
}

namespace plinth::inline framework {

/// Two-finger gestures for a mouse. Left Control shows two markers, mirrored about the pointer or, with Left Shift,
/// side by side; the left button presses them on the screen as fingers 0 and 1. It belongs on an overlay canvas.
class MousePinch : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Finger {
        Vec2 position, lastPosition, pressPosition;
    };

    void Update() override;
    void UpdateToggle();
    void UpdatePinch();
    void PlaceMarkers(Vec2 pull, bool together);
    void SetPressed(bool pressed);
    void Inject(TouchPhase phase);

    std::array<Ref<Graphic>, 2> markers;
    std::array<Finger, 2> fingers;
    Vec2 pivot;
    bool shown = false;
    bool pinching = false;
    float touchTime = 0;
};

}  // namespace plinth::inline framework
