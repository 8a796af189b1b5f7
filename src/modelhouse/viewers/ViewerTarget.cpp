#include "modelhouse/viewers/ViewerTarget.h"

#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"

namespace plinth::modelhouse {

void ViewerTarget::Attach(Camera& viewCamera, RawImage& view, LayerMask layers) {
    camera = &viewCamera;
    image = &view;
    camera->cullingMask = layers;
}

void ViewerTarget::Fit(IVec2 size) {
    if (!camera || size.x <= 0 || size.y <= 0 || (texture && texture->Size() == size))
        return;
    // Shown pixel for pixel, so it is read without blending neighbours. The models are small and the cameras' clip
    // ranges short, so sixteen bits of depth tell their surfaces apart.
    texture = std::make_shared<RenderTexture>(size, TargetFormat::Color, TextureFilter::Nearest, DepthFormat::Depth16);
    camera->target = texture;
    if (image)
        image->SetTexture(texture);
}

Vec2 ViewerScreenPoint(const Camera& camera, Vec3 world) {
    return Vec2(camera.WorldToScreen(world)) * (Vec2(Screen::Size()) / Vec2(camera.PixelSize()));
}

}  // namespace plinth::modelhouse
