#pragma once

#include "engine/render/Texture.h"

namespace plinth::inline engine {

/// What a render texture stores. Shaders read the colour if it has any, and otherwise the depth.
enum class TargetFormat {
    Color,
    SingleChannel,
    ColorAndDepth,
    /// Four samples a pixel. It cannot be read, only copied.
    MultisampledColorAndDepth,
    Depth,
    /// Depth for a `sampler2DShadow`.
    Shadow,
};

/// The depth buffer of a render texture, or, for a camera's colour target, of the picture the camera draws it from.
enum class DepthFormat {
    /// With stencil: millimetres at hundreds of metres.
    Depth24Stencil8,
    /// Half the memory, for a small scene over a short range. Without stencil, masked draws are drawn in full.
    Depth16,
};

/// A texture that is drawn into. It starts transparent and keeps its picture until it is drawn into again.
/// A camera's target needs no depth of its own.
class RenderTexture : public Texture {
public:
    /// Throws `std::invalid_argument` for a side that is not positive or beyond `Image::MaxSide`.
    explicit RenderTexture(IVec2 size, TargetFormat format = TargetFormat::Color);
    /// With a filter of its own: `Nearest` keeps a picture shown at its own size sharp. Depth is never filtered.
    RenderTexture(IVec2 size, TargetFormat format, TextureFilter filter,
                  DepthFormat depthFormat = DepthFormat::Depth24Stencil8);

    TargetFormat Format() const { return format; }
    DepthFormat Depth() const { return depthFormat; }

private:
    friend class Gpu;

    void Upload(int mipLimit) override;
    void AttachStorage();

    TargetFormat format;
    DepthFormat depthFormat;
    GlObject framebuffer;
    GlObject depthBuffer;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace plinth::inline engine
