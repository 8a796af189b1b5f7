#pragma once

#include "engine/render/RenderFeature.h"
#include "engine/render/pipeline/DrawList.h"

namespace plinth::inline engine {

/// Screen-space reflections on the renderers marked `reflective`. It costs nothing while none is in view.
class ReflectionFeature : public RenderFeature {
public:
    ReflectionFeature();

    void Describe(Fields& fields) override;
    Stage When() const override { return Stage::BeforeTransparents; }
    void Draw(CameraPass& pass) override;

    float intensity = 0.3f;
    /// How far from the surface things are still mirrored, in metres.
    float reach = 3;

private:
    Material material{"passes/reflection"};
    DrawList list;
};

}  // namespace plinth::inline engine
