/*
 * Works out how strongly the camera faces the sun and, if at all, draws shafts into a quarter-size
 * target, smooths them and screens them over the picture.
 */
#include "engine/render/features/LightShaftFeature.h"

#include "engine/assets/Fields.h"
#include "engine/render/pipeline/CameraPass.h"

namespace plinth::inline engine {
namespace {

const PropertyId SunUv{"sunUv"}, Shafts{"shafts"}, SmoothShafts{"smooth shafts"};

// Cosines between the view and the sun, and heights of the sun, over which the effect fades in.
constexpr float FirstFacing = 0.7f, FullFacing = 0.9f;
constexpr float FullHeight = 0.05f;

}  // namespace

void LightShaftFeature::Describe(Fields& fields) {
    fields("intensity", intensity);
}

void LightShaftFeature::Draw(CameraPass& pass) {
    const View& view = pass.view;
    const Vec3 sun = Inverse(view.rotation) * pass.environment.sunDirection;
    // In view space z is the cosine between view and sun. At z = 0.8 and height 0.025 both fades
    // are 0.5, so the default intensity of 0.4 gives 0.1.
    const float strength = intensity * InverseLerp(FirstFacing, FullFacing, sun.z) *
                           InverseLerp(0, FullHeight, pass.environment.sunDirection.y);
    if (strength <= 0 || view.lens.orthographic || !pass.showsSky)
        return;

    PassTools& tools = pass.tools;
    Texture& depth = pass.CopyDepth();
    RenderTexture& shafts = tools.targets.Get(Shafts, pass.picture.Size() / 4);
    RenderTexture& smooth = tools.targets.Get(SmoothShafts, shafts.Size());

    // The offset from the view's axis, from -1 to 1 across the picture, becomes 0 to 1, so a sun
    // straight ahead lands on 0.5, 0.5.
    material.SetVector(SunUv, {Vec2(sun) / view.lens.Extents(sun.z, view.Aspect()) / 2.f + 0.5f, 0, 0});
    tools.gpu.SetTarget(shafts);
    tools.Fill(material, RenderState::Flat(), nullptr, &depth);
    tools.BoxFilter(shafts, smooth, 0.75f);

    tools.gpu.SetTarget(pass.picture);
    tools.Show(smooth, Blend::Screen, pass.environment.glow * strength);
}

}  // namespace plinth::inline engine
