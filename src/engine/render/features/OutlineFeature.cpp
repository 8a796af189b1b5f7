#include "engine/render/features/OutlineFeature.h"

#include "engine/assets/Fields.h"
#include "engine/render/features/DepthFeature.h"
#include "engine/render/pipeline/CameraPass.h"

namespace plinth::inline engine {
namespace {

const PropertyId LineColor{"color"};
constexpr RenderState LineState{.blend = Blend::Alpha, .cull = Cull::Off, .depthWrite = false};

}  // namespace

void OutlineFeature::Describe(Fields& fields) {
    fields("depthTexture", depthTexture);
    fields("color", color);
}

void OutlineFeature::Draw(CameraPass& pass) {
    if (Texture* depth = pass.tools.painter.FindTexture(depthTexture)) {
        material.SetColor(LineColor, color);
        pass.tools.Fill(material, LineState, nullptr, depth);
    }
}

}  // namespace plinth::inline engine
