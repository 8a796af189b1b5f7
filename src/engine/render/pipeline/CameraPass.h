#pragma once

#include "engine/render/Environment.h"
#include "engine/render/View.h"
#include "engine/render/pipeline/MeshPainter.h"
#include "engine/render/pipeline/TargetPool.h"

namespace plinth::inline engine {

/// Uniforms that the shaders of passes share.
namespace pass_input {
inline const PropertyId Source{"source"}, DepthMap{"depthMap"};
}

/// The painter, working textures and full-screen steps that all passes draw with.
class PassTools {
public:
    explicit PassTools(Gpu& gpu) : gpu(gpu), painter(gpu) {}

    /// Draws `material` over the whole current target, with these as its `source` and `depthMap`.
    void Fill(const Material& material, const RenderState& state, Texture* source, Texture* depthMap = nullptr);
    /// Stretches `source` over the current target.
    void Show(Texture& source, Blend blend = Blend::Opaque, Color tint = colors::White);
    /// Fills `to` with means of four samples of `from`, taken `spread` of its texels to each side of a point `shift`
    /// texels away. With a threshold, only what is brighter counts.
    void BoxFilter(Texture& from, RenderTexture& to, float spread, float shift = 0,
                   std::optional<float> threshold = {});

    Gpu& gpu;
    MeshPainter painter;
    TargetPool targets;

private:
    Material copy{"passes/copy"};
    Material boxFilter{"passes/box_filter"};
};

/// One camera's drawing, as features and effects see it. The `Frame` block is the camera's.
struct CameraPass {
    /// Copies of the picture so far, for reading while drawing into it. Both leave `picture` as the target.
    RenderTexture& CopyColor();
    RenderTexture& CopyDepth();
    /// The picture so far, for reading while drawing into another target: itself, unless it cannot be sampled.
    Texture& ColorToRead();

    PassTools& tools;
    RenderTexture& picture;
    const View& view;
    const Environment& environment;
    bool showsSky = false;
    /// The renderers in view, and their items in order.
    std::span<const SceneEntry* const> visible;
    DrawList& list;
};

}  // namespace plinth::inline engine
