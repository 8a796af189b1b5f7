/*
 * Draws the reflective items of the camera's list a second time with a reflection material, which
 * blends over them and reads copies of the picture's colour and depth.
 */
#include "engine/render/features/ReflectionFeature.h"

#include "engine/assets/Fields.h"
#include "engine/render/pipeline/CameraPass.h"

namespace plinth::inline engine {
namespace {

const PropertyId Intensity{"intensity"}, Reach{"reach"};

}  // namespace

ReflectionFeature::ReflectionFeature() {
    // The bias draws this layer slightly nearer, so it does not fight with the same surface's
    // depth.
    material.state = {.blend = Blend::Alpha, .depthWrite = false, .depthBias = 1};
}

void ReflectionFeature::Describe(Fields& fields) {
    fields("intensity", intensity);
    fields("reach", reach);
}

void ReflectionFeature::Draw(CameraPass& pass) {
    list.Clear();
    // Taken by value, so the pass's own items keep their material and options.
    for (DrawItem item : pass.list.Items()) {
        if (item.entry && item.entry->renderer->reflective) {
            item.material = &material;
            item.options = 0;
            list.Add(item);
        }
    }
    if (list.Items().empty())
        return;

    material.SetFloat(Intensity, intensity);
    material.SetFloat(Reach, reach);
    MeshPainter& painter = pass.tools.painter;
    // Copies, because a target cannot be read while it is drawn to.
    painter.Publish(pass_input::Source, pass.CopyColor());
    painter.Publish(pass_input::DepthMap, pass.CopyDepth());
    painter.Draw(list.Items());
}

}  // namespace plinth::inline engine
