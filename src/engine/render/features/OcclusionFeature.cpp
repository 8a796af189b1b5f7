/*
 * Turns a published depth texture into a smoothed occlusion map before the scene is drawn. Draw
 * shades a noisy map at the depth's size, filters it, publishes the result and then marks the draw
 * items that are to use it.
 */
#include "engine/render/features/OcclusionFeature.h"

#include "engine/assets/Fields.h"
#include "engine/render/features/DepthFeature.h"
#include "engine/render/pipeline/CameraPass.h"

#include <fmt/format.h>

namespace plinth::inline engine {
namespace {

const PropertyId Radius{"radius"}, Intensity{"intensity"};
const PropertyId NoisyOcclusion{"noisy occlusion"}, OcclusionMap{"occlusionMap"};
constexpr int MaxSamples = 32;

}  // namespace

void OcclusionFeature::Describe(Fields& fields) {
    fields("depthTexture", depthTexture);
    fields("layerMask", layerMask);
    fields("intensity", intensity);
    fields("radius", radius);
    fields("sampleCount", sampleCount);
    fields("preciseNormals", preciseNormals);
}

void OcclusionFeature::Draw(CameraPass& pass) {
    PassTools& tools = pass.tools;
    Texture* depth = tools.painter.FindTexture(depthTexture);
    // Without the depth texture no map is published and no item is marked, so the two stay in
    // step.
    if (!depth)
        return;

    ChooseShader();
    material.SetFloat(Radius, radius);
    material.SetFloat(Intensity, intensity);
    RenderTexture& noisy = tools.targets.Get(NoisyOcclusion, depth->Size(), TargetFormat::SingleChannel);
    tools.gpu.SetTarget(noisy);
    tools.gpu.Clear(colors::White, false);
    tools.Fill(material, RenderState::Flat(), nullptr, depth);

    // Exactly the four by four pixels in which the sample pattern repeats.
    RenderTexture& smooth = tools.targets.Get(OcclusionMap, depth->Size(), TargetFormat::SingleChannel);
    tools.BoxFilter(noisy, smooth, 1, 0.5f);
    tools.painter.Publish(OcclusionMap, smooth);

    // Adds one flag to the pass's own items and keeps their others. Items without an entry have no
    // layer to test and stay unmarked.
    for (DrawItem& item : pass.list.Items()) {
        if (item.entry && layerMask.Contains(item.entry->layer))
            item.options |= ShaderOption::Occlusion;
    }
}

void OcclusionFeature::ChooseShader() {
    // A count of 0 gives "SAMPLES 1" and 100 gives "SAMPLES 32".
    const std::string wanted = fmt::format("SAMPLES {}", std::clamp(sampleCount, 1, MaxSamples));
    if (wanted != samplesKeyword) {
        // The old keyword goes off before the new one goes on, so two sample counts are never on
        // together.
        material.SetKeyword(std::exchange(samplesKeyword, wanted), false);
        material.SetKeyword(wanted, true);
    }
    material.SetKeyword("PRECISE_NORMALS", preciseNormals);
}

}  // namespace plinth::inline engine
