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

/// A texture that is drawn into. It starts transparent and keeps its picture until it is drawn into again.
/// A camera's target needs no depth of its own.
class RenderTexture : public Texture {
public:
    /// Throws `std::invalid_argument` for a side that is not positive or beyond `Image::MaxSide`.
    explicit RenderTexture(IVec2 size, TargetFormat format = TargetFormat::Color);
    /// With a filter of its own: `Nearest` keeps a picture shown at its own size sharp. Depth is never filtered.
    RenderTexture(IVec2 size, TargetFormat format, TextureFilter filter);

    TargetFormat Format() const { return format; }

private:
    friend class Gpu;

    void Upload(int mipLimit) override;
    void AttachStorage();

    TargetFormat format;
    GlObject framebuffer;
    GlObject depthBuffer;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace plinth::inline engine
