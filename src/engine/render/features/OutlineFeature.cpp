/*
 * Draws the visible meshes of the chosen layers once more with a line material that reads the
 * depth texture, blending the lines over what is already there.
 */
#include "engine/render/features/OutlineFeature.h"

#include "engine/assets/Fields.h"
#include "engine/render/features/DepthFeature.h"
#include "engine/render/pipeline/CameraPass.h"

#include <climits>

namespace plinth::inline engine {
namespace {

const PropertyId LineColor{"color"};
constexpr RenderState LineState{.blend = Blend::Alpha, .depthWrite = false};

}  // namespace

void OutlineFeature::Describe(Fields& fields) {
    fields("depthTexture", depthTexture);
    fields("layerMask", layerMask);
    fields("color", color);
}

// Drawing the meshes again, rather than the whole screen, shades only the pixels where they are in sight.
void OutlineFeature::Draw(CameraPass& pass) {
    MeshPainter& painter = pass.tools.painter;
    Texture* depth = painter.FindTexture(depthTexture);
    if (!depth)
        return;

    list.Clear();
    for (const SceneEntry* entry : pass.visible) {
        // The full int range lets every queue through.
        if (layerMask.Contains(entry->layer))
            list.AddDepth(*entry, INT_MIN, INT_MAX);
    }
    // Replaced before the sort, so that it sees the material that will be drawn.
    for (DrawItem& item : list.Items())
        item.material = &material;
    list.Sort();

    material.SetColor(LineColor, color);
    // Published again under the name of a pass input, since depthTexture can be any name.
    painter.Publish(pass_input::DepthMap, *depth);
    painter.DrawDepth(list.Items(), LineState);
}

}  // namespace plinth::inline engine
