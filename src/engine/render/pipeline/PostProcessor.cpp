#include "engine/render/pipeline/PostProcessor.h"

namespace plinth::inline engine {
namespace {

const PropertyId Range{"range"}, BlurA{"blur a"}, BlurB{"blur b"};

// Radii are given for a picture of this height, so that effects look the same on every screen.
constexpr float ReferenceHeight = 960;

}  // namespace

void PostProcessor::Apply(const VolumeProfile& profile, CameraPass& pass) {
    if (profile.depthOfField && profile.depthOfField->active)
        Apply(*profile.depthOfField, pass);
    if (profile.bloom && profile.bloom->active)
        Apply(*profile.bloom, pass);
}

void PostProcessor::Apply(const DepthOfField& effect, CameraPass& pass) {
    PassTools& tools = pass.tools;
    const float radius = effect.radius * float(pass.picture.Height()) / ReferenceHeight;
    RenderTexture& half = tools.targets.Get(BlurA, pass.picture.Size() / 2);
    RenderTexture& blurred = tools.targets.Get(BlurB, half.Size());

    Texture& depth = pass.CopyDepth();
    tools.BoxFilter(pass.CopyColor(), half, radius / 4);
    tools.BoxFilter(half, blurred, radius / 4);

    depthOfField.SetVector(Range, {effect.start, std::max(effect.end, effect.start + 1), 0, 0});
    tools.gpu.SetTarget(pass.picture);
    tools.Fill(depthOfField, RenderState::Flat(Blend::Alpha), &blurred, &depth);
}

void PostProcessor::Apply(const Bloom& effect, CameraPass& pass) {
    PassTools& tools = pass.tools;
    const float scale = float(pass.picture.Height()) / ReferenceHeight;
    RenderTexture& glow = tools.targets.Get(BlurA, pass.picture.Size() / 4);
    RenderTexture& spare = tools.targets.Get(BlurB, glow.Size());

    tools.BoxFilter(pass.CopyColor(), glow, 1, 0, effect.threshold);
    tools.BoxFilter(glow, spare, 0.75f * scale);
    tools.BoxFilter(spare, glow, 1.5f * scale);

    tools.gpu.SetTarget(pass.picture);
    tools.Show(glow, Blend::Screen, colors::White * effect.intensity);
}

void PostProcessor::SmoothEdges(CameraPass& pass) {
    pass.tools.Fill(fxaa, RenderState::Flat(), &pass.CopyColor());
}

}  // namespace plinth::inline engine
