#include "engine/render/pipeline/TargetPool.h"

namespace plinth::inline engine {
namespace {

// Short, because a window that is being resized asks for a new set every frame.
constexpr int MaxIdleFrames = 8;

}  // namespace

RenderTexture& TargetPool::Get(PropertyId purpose, IVec2 size, TargetFormat format, DepthFormat depth) {
    size = glm::max(size, 1);
    for (Slot& slot : slots) {
        if (slot.purpose == purpose && slot.texture->Size() == size && slot.texture->Format() == format &&
            slot.texture->Depth() == depth) {
            slot.idleFrames = 0;
            return *slot.texture;
        }
    }
    return *slots
                .emplace_back(
                    Slot{purpose, std::make_unique<RenderTexture>(size, format, TextureFilter::Linear, depth)})
                .texture;
}

void TargetPool::EndFrame() {
    for (Slot& slot : slots)
        ++slot.idleFrames;
    std::erase_if(slots, [](const Slot& slot) { return slot.idleFrames > MaxIdleFrames; });
}

}  // namespace plinth::inline engine
