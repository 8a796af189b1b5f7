#pragma once

#include "engine/math/Vector.h"

#include <array>

namespace plinth::inline engine {

struct Environment;
struct View;

/// How shaders find a point in the shadow map.
struct ShadowUniforms {
    Mat4 worldToLight;
    std::array<Vec4, 2> cascades;
    Vec4 shadow;
};

/// The block `Frame` of assets/shaders/include/frame.glsl, which explains the members.
struct FrameUniforms {
    /// `fitted` is `view` with its near plane moved up to the nearest thing in sight.
    void SetView(const View& view, const View& fitted);
    void SetEnvironment(const Environment& environment);

    Mat4 viewProjection;
    Mat4 unfittedViewProjection;
    ShadowUniforms shadows;
    Vec4 cameraPosition, cameraRight, cameraUp, cameraForward;
    Vec4 lens, depthDecode, pixelSize;
    Vec4 toSun, sunLight, skyLight, groundLight, toFill, fillShare;
    Vec4 hazeColor, hazeRange;
};

/// The block `Lights` of assets/shaders/include/lamps.glsl.
struct LampUniforms {
    static constexpr std::size_t Capacity = 32;

    std::array<Vec4, Capacity> places;
    std::array<Vec4, Capacity> colors;
};

}  // namespace plinth::inline engine
