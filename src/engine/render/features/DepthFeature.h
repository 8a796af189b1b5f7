#pragma once

#include "engine/render/RenderFeature.h"
#include "engine/render/pipeline/DrawList.h"

namespace plinth::inline engine {

class FieldValue;

/// Draws the depth of some layers and queues into a texture that shaders and later features find by name. A material
/// that writes neither colour nor depth appears only here. When nothing is in view there is no texture.
class DepthFeature : public RenderFeature {
public:
    void Describe(Fields& fields) override;
    Stage When() const override { return Stage::BeforeScene; }
    void Draw(CameraPass& pass) override;

    PropertyId texture = "_CameraCustomDepthTexture";
    LayerMask layerMask = LayerMask::All();
    int firstQueue = 0;
    int lastQueue = render_queue::LastOpaque;
    /// The picture's sides are divided by this.
    int downsample = 1;

private:
    DrawList list;
};

/// Lets a field hold the name of a uniform.
void Read(const FieldValue& from, PropertyId& value);

}  // namespace plinth::inline engine
