/*
 * Draws the depth of the visible entries in chosen layers and queues, then publishes it for the
 * occlusion and outline features to find by name.
 */
#include "engine/render/features/DepthFeature.h"

#include "engine/assets/Fields.h"
#include "engine/render/pipeline/CameraPass.h"

namespace plinth::inline engine {

void DepthFeature::Describe(Fields& fields) {
    fields("texture", texture);
    fields("layerMask", layerMask);
    fields("firstQueue", firstQueue);
    fields("lastQueue", lastQueue);
    fields("downsample", downsample);
}

void DepthFeature::Draw(CameraPass& pass) {
    list.Clear();
    for (const SceneEntry* entry : pass.visible) {
        if (layerMask.Contains(entry->layer))
            list.AddDepth(*entry, firstQueue, lastQueue);
    }
    // Returning before Publish offers no texture rather than an empty one.
    if (list.Items().empty())
        return;
    list.Sort();

    PassTools& tools = pass.tools;
    // A divisor below 1 counts as 1; 2 turns 1920 by 1080 into 960 by 540.
    RenderTexture& depth =
        tools.targets.Get(texture, pass.picture.Size() / std::max(downsample, 1), TargetFormat::Depth);
    tools.gpu.SetTarget(depth);
    tools.gpu.Clear({}, true);
    tools.painter.DrawDepth(list.Items(), {.colorWrite = false});
    tools.painter.Publish(texture, depth);
}

void Read(const FieldValue& from, PropertyId& value) {
    value = from.Text();
}

}  // namespace plinth::inline engine
