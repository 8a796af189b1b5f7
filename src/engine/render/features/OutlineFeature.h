#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderFeature.h"

namespace plinth::inline engine {

/// Draws thin lines on the silhouettes and creases of what a `DepthFeature` saw.
class OutlineFeature : public RenderFeature {
public:
    void Describe(Fields& fields) override;
    Stage When() const override { return Stage::BeforeTransparents; }
    void Draw(CameraPass& pass) override;

    PropertyId depthTexture = "_CameraCustomDepthTexture";
    Color color = Color::Hex(0x4A5565, 0.4f);

private:
    Material material{"passes/outline"};
};

}  // namespace plinth::inline engine
