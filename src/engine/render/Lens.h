#pragma once

#include "engine/math/Vector.h"

namespace plinth::inline engine {

/// How a camera projects. View space has +x right, +y up and +z forward.
struct Lens {
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 5000;

    /// Half the width and height of the view at a depth.
    Vec2 Extents(float depth, float aspect) const;
    /// From view space to clip space.
    Mat4 Projection(float aspect) const;
};

}  // namespace plinth::inline engine
