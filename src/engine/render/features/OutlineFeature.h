#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/pipeline/DrawList.h"

namespace plinth::inline engine {

/// Draws thin lines on the silhouettes and creases of what a `DepthFeature` saw.
class OutlineFeature : public RenderFeature {
public:
    void Describe(Fields& fields) override;
    Stage When() const override { return Stage::BeforeTransparents; }
    void Draw(CameraPass& pass) override;

    PropertyId depthTexture = "_CameraCustomDepthTexture";
    /// The layers that the depth texture holds.
    LayerMask layerMask = LayerMask::All();
    Color color = Color::Hex(0x4A5565, 0.4f);

private:
    Material material{"passes/outline"};
    DrawList list;
};

}  // namespace plinth::inline engine
