#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

namespace plinth::inline engine {
class Camera;
class RawImage;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

/// Draws the viewers' models with a camera of their own into a texture of the screen's size, shown by a full-screen
/// image. The texture is kept from one opening to the next and made anew only when the screen's size differs.
class ViewerTarget {
public:
    /// Shows only `layers` of the scene.
    void Attach(Camera& camera, RawImage& image, LayerMask layers);
    /// Makes the texture when there is none or the size differs from `size`.
    void Fit(IVec2 size);
    const RenderTexturePtr& Texture() const { return texture; }

private:
    Ref<Camera> camera;
    Ref<RawImage> image;
    RenderTexturePtr texture;
};

/// Where a point of the world shows on the screen through `camera`, which may draw into a texture of another size
/// than the screen's.
Vec2 ViewerScreenPoint(const Camera& camera, Vec3 world);

}  // namespace plinth::modelhouse
