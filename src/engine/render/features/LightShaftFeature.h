#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderFeature.h"

namespace plinth::inline engine {

/// Sunlight streaming past whatever stands against the sky. It costs nothing unless the camera faces the sun.
class LightShaftFeature : public RenderFeature {
public:
    void Describe(Fields& fields) override;
    Stage When() const override { return Stage::AfterScene; }
    void Draw(CameraPass& pass) override;

    float intensity = 0.4f;

private:
    Material material{"passes/light_shafts"};
};

}  // namespace plinth::inline engine
