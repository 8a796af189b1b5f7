#pragma once

#include "engine/render/PropertyId.h"
#include "engine/render/RenderTexture.h"

#include <vector>

namespace plinth::inline engine {

/// Working textures, made on demand and freed once they have not been asked for in a while.
class TargetPool {
public:
    /// The same texture for the same arguments, valid at least until the end of the frame. Sides are at least 1.
    RenderTexture& Get(PropertyId purpose, IVec2 size, TargetFormat format = TargetFormat::Color,
                       DepthFormat depth = DepthFormat::Depth24Stencil8);
    void EndFrame();

private:
    struct Slot {
        PropertyId purpose;
        std::unique_ptr<RenderTexture> texture;
        int idleFrames = 0;
    };

    std::vector<Slot> slots;
};

}  // namespace plinth::inline engine
