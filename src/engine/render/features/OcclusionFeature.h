#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderFeature.h"
#include "engine/scene/LayerMask.h"

namespace plinth::inline engine {

/// Ambient occlusion, from the texture of a `DepthFeature` that comes before it. Lit shaders apply it as they draw, so
/// it dims the sky's light more than the sun's, and the keyword "_OVERRIDESSAO" exempts a material.
class OcclusionFeature : public RenderFeature {
public:
    void Describe(Fields& fields) override;
    Stage When() const override { return Stage::BeforeScene; }
    void Draw(CameraPass& pass) override;

    PropertyId depthTexture = "_CameraCustomSSAODepthTexture";
    /// The layers that are dimmed: those in the depth texture, and whatever lies flat on them.
    LayerMask layerMask = LayerMask::All();
    float intensity = 1;
    /// In metres.
    float radius = 0.5f;
    int sampleCount = 4;
    /// Takes four neighbours for a normal instead of two, which is cleaner along silhouettes.
    bool preciseNormals = false;

private:
    void ChooseShader();

    Material material{"passes/occlusion"};
    std::string samplesKeyword;
};

}  // namespace plinth::inline engine
