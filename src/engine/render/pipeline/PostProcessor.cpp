#include "engine/render/pipeline/PostProcessor.h"

namespace plinth::inline engine {
namespace {

const PropertyId Range{"range"}, BlurA{"blur a"}, BlurB{"blur b"}, GlowMap{"glowMap"}, GlowTint{"glowTint"};

// Radii are given for a picture of this height, so that effects look the same on every screen.
constexpr float ReferenceHeight = 960;

}  // namespace

bool PostProcessor::Apply(const VolumeProfile* profile, bool smoothEdges, CameraPass& pass, RenderTexture* into) {
    if (profile && profile->depthOfField && profile->depthOfField->active)
        Apply(*profile->depthOfField, pass);
    const Bloom* bloom = profile && profile->bloom && profile->bloom->active ? &*profile->bloom : nullptr;
    RenderTexture* glow = bloom ? &Glow(*bloom, pass) : nullptr;
    const Color tint = colors::White * (bloom ? bloom->intensity : 0);

    // Smoothing adds the glow as it writes each pixel, which spares a pass over the whole picture.
    PassTools& tools = pass.tools;
    if (smoothEdges) {
        fxaa.SetKeyword("GLOW", glow);
        fxaa.SetColor(GlowTint, tint);
        if (glow)
            tools.painter.Publish(GlowMap, *glow);
        // Smoothing writes every pixel, so the picture is read where it lies unless it is written back into.
        Texture& source = into ? pass.ColorToRead() : pass.CopyColor();
        tools.gpu.SetTarget(into ? *into : pass.picture);
        tools.Fill(fxaa, RenderState::Flat(), &source);
        return into;
    }
    tools.gpu.SetTarget(pass.picture);
    if (glow)
        tools.Show(*glow, Blend::Screen, tint);
    return false;
}

void PostProcessor::Apply(const DepthOfField& effect, CameraPass& pass) {
    PassTools& tools = pass.tools;
    const float radius = effect.radius * float(pass.picture.Height()) / ReferenceHeight;
    RenderTexture& half = tools.targets.Get(BlurA, pass.picture.Size() / 2);
    RenderTexture& blurred = tools.targets.Get(BlurB, half.Size());

    Texture& depth = pass.CopyDepth();
    tools.BoxFilter(pass.ColorToRead(), half, radius / 4);
    tools.BoxFilter(half, blurred, radius / 4);

    depthOfField.SetVector(Range, {effect.start, std::max(effect.end, effect.start + 1), 0, 0});
    tools.gpu.SetTarget(pass.picture);
    tools.Fill(depthOfField, RenderState::Flat(Blend::Alpha), &blurred, &depth);
}

RenderTexture& PostProcessor::Glow(const Bloom& effect, CameraPass& pass) {
    PassTools& tools = pass.tools;
    const float scale = float(pass.picture.Height()) / ReferenceHeight;
    RenderTexture& glow = tools.targets.Get(BlurA, pass.picture.Size() / 4);
    RenderTexture& spare = tools.targets.Get(BlurB, glow.Size());

    tools.BoxFilter(pass.ColorToRead(), glow, 1, 0, effect.threshold);
    tools.BoxFilter(glow, spare, 0.75f * scale);
    tools.BoxFilter(spare, glow, 1.5f * scale);
    return glow;
}

}  // namespace plinth::inline engine
