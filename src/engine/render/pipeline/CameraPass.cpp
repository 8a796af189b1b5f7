/*
 * Provides the full-screen drawing that passes build on, and copies of a camera's picture to read
 * from. `Show` and `BoxFilter` set up their own material and hand it to `Fill`, which draws over
 * whatever target is current.
 */
#include "engine/render/pipeline/CameraPass.h"

namespace plinth::inline engine {
namespace {

const PropertyId Tint{"tint"}, Spread{"spread"}, Threshold{"threshold"};
const PropertyId ColorCopy{"color copy"}, DepthCopy{"depth copy"};

RenderTexture& CopyOf(CameraPass& pass, PropertyId purpose, TargetFormat format) {
    // Depth is copied only between equal formats.
    RenderTexture& copy = pass.tools.targets.Get(purpose, pass.picture.Size(), format, pass.picture.Depth());
    pass.tools.gpu.Copy(pass.picture, copy);
    // `Copy` leaves the copy as the target. Going back also resets the viewport to the whole
    // picture and ends any scissor.
    pass.tools.gpu.SetTarget(pass.picture);
    return copy;
}

}  // namespace

void PassTools::Fill(const Material& material, const RenderState& state, Texture* source, Texture* depthMap) {
    // Comes first because the texture setters act on the program in use. If it fails, the target
    // keeps its contents.
    if (!painter.Bind(material))
        return;

    gpu.SetTexture(pass_input::Source, source);
    gpu.SetTexture(pass_input::DepthMap, depthMap);
    gpu.SetState(state);
    gpu.DrawFullScreen();
}

void PassTools::Show(Texture& source, Blend blend, Color tint) {
    copy.SetColor(Tint, tint);
    Fill(copy, RenderState::Flat(blend), &source);
}

void PassTools::BoxFilter(Texture& from, RenderTexture& to, float spread, float shift, std::optional<float> threshold) {
    const Vec2 texel = 1.f / Vec2(from.Size());
    boxFilter.SetVector(Spread, {texel * spread, texel * shift});
    boxFilter.SetFloat(Threshold, threshold.value_or(0));
    // The material is shared by all calls, so the keyword has to be switched off as well as on.
    boxFilter.SetKeyword("THRESHOLD", threshold.has_value());

    gpu.SetTarget(to);
    Fill(boxFilter, RenderState::Flat(), &from);
}

RenderTexture& CameraPass::CopyColor() {
    return CopyOf(*this, ColorCopy, TargetFormat::Color);
}

Texture& CameraPass::ColorToRead() {
    // A multisampled picture has to be resolved before it can be sampled. Otherwise no copy is
    // made, and later drawing shows in what was returned.
    return picture.Format() == TargetFormat::MultisampledColorAndDepth ? CopyColor() : picture;
}

RenderTexture& CameraPass::CopyDepth() {
    return CopyOf(*this, DepthCopy, TargetFormat::Depth);
}

}  // namespace plinth::inline engine
