#include "engine/render/pipeline/Lighting.h"

#include "engine/render/Light.h"
#include "engine/render/View.h"
#include "engine/render/pipeline/MeshPainter.h"
#include "engine/render/pipeline/RenderScene.h"

namespace plinth::inline engine {
namespace {

// What a light of intensity 1 must add to the default sky to make white.
constexpr float UnitRadiance = 0.7f;

Bounds ReachOf(const Light& light) {
    return Bounds::FromCenter(light.Object().Position(), Vec3(2 * light.range));
}

}  // namespace

const Light* FindBrightest(LightType type) {
    const Light* brightest = nullptr;
    for (const Light* light : Service<RenderScene>().lights.All()) {
        if (light->type == type && light->intensity > (brightest ? brightest->intensity : 0) &&
            IsFinite(light->Object().Forward()))
            brightest = light;
    }
    return brightest;
}

Vec4 Radiance(const Light& light) {
    return light.color.Linear() * (light.intensity * UnitRadiance);
}

void Lamps::Apply(const View& view, std::span<DrawItem> items, Gpu& gpu) {
    const Frustum frustum = Frustum::From(view.ViewProjection());
    chosen.clear();
    for (const Light* light : Service<RenderScene>().lights.All()) {
        if (light->type == LightType::Point && light->intensity > 0 && light->range > 0 &&
            IsFinite(light->Object().Position()) && frustum.Intersects(ReachOf(*light)))
            chosen.push_back(light);
    }
    if (chosen.empty())
        return;

    if (chosen.size() > LampUniforms::Capacity) {
        const auto distance = [&](const Light* light) { return SqrLength(light->Object().Position() - view.position); };
        std::ranges::stable_sort(chosen, {}, distance);
        chosen.resize(LampUniforms::Capacity);
    }

    LampUniforms uniforms;
    Bounds reach = ReachOf(*chosen.front());
    LayerMask layers;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Light& light = *chosen[i];
        uniforms.places[i] = {light.Object().Position(), 1 / (light.range * light.range)};
        uniforms.colors[i] = Radiance(light);
        reach.Encapsulate(ReachOf(light));
        layers = layers | light.layers;
    }
    gpu.SetBlock(UniformBlock::Lights, std::as_bytes(std::span(&uniforms, 1)));

    const auto option = chosen.size() <= 8    ? ShaderOption::Lamps8
                        : chosen.size() <= 16 ? ShaderOption::Lamps16
                                              : ShaderOption::Lamps32;
    for (DrawItem& item : items) {
        if (item.entry && layers.Contains(item.entry->layer) && reach.Intersects(item.entry->bounds))
            item.options |= option;
    }
}

}  // namespace plinth::inline engine
