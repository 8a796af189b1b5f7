/*
 * Fills the parts of the frame's shader block that follow from the camera and the environment. The
 * two setters write separate members, so their order is free; the sun, fill and shadow members are
 * left as they were.
 */
#include "engine/render/pipeline/FrameUniforms.h"

#include "engine/render/Environment.h"
#include "engine/render/View.h"

namespace plinth::inline engine {

void FrameUniforms::SetView(const View& view, const View& fitted) {
    viewProjection = fitted.ViewProjection();
    unfittedViewProjection = view.ViewProjection();

    cameraPosition = {view.position, 1};
    cameraRight = {view.rotation * axis::Right, 0};
    cameraUp = {view.rotation * axis::Up, 0};
    cameraForward = {view.Forward(), 0};

    const float near = fitted.lens.nearClip;
    const float far = fitted.lens.farClip;
    const bool flat = view.lens.orthographic;
    lens = {view.lens.Extents(1, view.Aspect()), flat ? 0 : 1, 0};
    // For a depth d from 0 to 1, (x * d + y) / (z * d + w) is the distance: with perspective, near
    // 1 and far 100, 0 gives 100 / 100 and 1 gives 100 / 1.
    depthDecode = flat ? Vec4(far - near, near, 0, 1) : Vec4(0, near * far, near - far, far);
    pixelSize = {1.f / Vec2(view.pixels), 0, 0};
}

void FrameUniforms::SetEnvironment(const Environment& environment) {
    skyLight = environment.skyLight.Linear();
    groundLight = environment.groundLight.Linear();
    hazeColor = {environment.horizon.r, environment.horizon.g, environment.horizon.b, 1};
    hazeRange = {environment.hazeStart, 1 / std::max(environment.hazeHalfDistance, 1.f), 0, 0};
}

}  // namespace plinth::inline engine
