#pragma once

#include "engine/input/Input.h"

namespace plinth::inline ui {

/// The scale and place of a picture that fingers enlarge and move over a screen, the same for every picture that can
/// be zoomed; the screen's size and the pointer are given in the units the picture is placed in.
struct PinchZoom {
    /// Where a point of the screen lies from its middle, from -1 to 1 on both axes.
    static Vec2 Normalize(Vec2 screenPoint);
    /// How far two fingers have moved apart since the last frame, between their normalized places; negative as they
    /// come together.
    static float Growth(const Touch& a, const Touch& b);

    float scale = 1;
    Vec2 position{};

    /// Adds `zoom` to the scale, held within `least` and `most`. Unless a limit cut the step, the picture also shifts
    /// against the pointer's side of its middle by the step's share of the scale, so that the zoom centres on the
    /// pointer. Returns whether it shifted.
    bool Zoom(float zoom, float least, float most, Vec2 pointer, Vec2 screen);
    /// Moves the picture by `pan`, no further than it overhangs the screen at its scale.
    void Pan(Vec2 pan, Vec2 screen);
};

}  // namespace plinth::inline ui
