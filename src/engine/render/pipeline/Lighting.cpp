/*
 * Picks the lights that matter to a view and tells each draw which point lights reach it. Apply
 * narrows the scene's point lights to those in sight, hands them to the painter, then marks each
 * item with a bit per lamp and a shader option for their number. Bit i means the i-th lamp given
 * to the painter, so both must come from the same call.
 */
#include "engine/render/pipeline/Lighting.h"

#include "engine/render/Light.h"
#include "engine/render/View.h"
#include "engine/render/pipeline/MeshPainter.h"
#include "engine/render/pipeline/RenderScene.h"

#include <bit>

namespace plinth::inline engine {
namespace {

// What a light of intensity 1 must add to the default sky to make white.
constexpr float UnitRadiance = 0.7f;

// FromCenter takes the whole size, hence twice the range.
Bounds ReachOf(const Light& light) {
    return Bounds::FromCenter(light.Object().Position(), Vec3(2 * light.range));
}

/// Whether a lamp's light can fall anywhere in `bounds`: it fades out to nothing at its range.
bool Reaches(const Vec4& place, const Bounds& bounds) {
    // `w` holds one over the squared range. At range 5 it is 0.04, so a box 4 away gives 0.64 and
    // is reached, while one 6 away gives 1.44 and is not.
    const Vec3 centre(place);
    return SqrLength(bounds.ClosestPoint(centre) - centre) * place.w < 1;
}

}  // namespace

const Light* FindBrightest(LightType type) {
    const Light* brightest = nullptr;
    for (const Light* light : Service<RenderScene>().lights.All()) {
        // Starting from 0 leaves out lights that are switched down to nothing, and of equals the
        // first stays.
        if (light->type == type && light->intensity > (brightest ? brightest->intensity : 0) &&
            IsFinite(light->Object().Forward()))
            brightest = light;
    }
    return brightest;
}

Vec4 Radiance(const Light& light) {
    return light.color.Linear() * (light.intensity * UnitRadiance);
}

void Lamps::Apply(const View& view, std::span<DrawItem> items, MeshPainter& painter) {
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
        // A stable sort lets lamps at equal distances keep the scene's order when the list is cut.
        const auto distance = [&](const Light* light) { return SqrLength(light->Object().Position() - view.position); };
        std::ranges::stable_sort(chosen, {}, distance);
        chosen.resize(LampUniforms::Capacity);
    }

    LampUniforms uniforms;
    LayerMask layers;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Light& light = *chosen[i];
        uniforms.places[i] = {light.Object().Position(), 1 / (light.range * light.range)};
        uniforms.colors[i] = Radiance(light);
        layers = layers | light.layers;
    }
    painter.SetLamps(uniforms);

    // Lamps and options are part of both the sort key and DrawItem::Matches, so they have to be
    // set before the list is sorted.
    for (DrawItem& item : items) {
        if (!item.entry || !layers.Contains(item.entry->layer))
            continue;
        item.lamps = 0;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (Reaches(uniforms.places[i], item.bounds))
                item.lamps |= 1u << i;
        }
        // The smallest step that holds the count is taken: 5 lamps use Lamps8. An item that none
        // reaches gets no lamp option.
        const int count = std::popcount(item.lamps);
        if (count > 0)
            item.options |= count <= 4    ? ShaderOption::Lamps4
                            : count <= 8  ? ShaderOption::Lamps8
                            : count <= 16 ? ShaderOption::Lamps16
                                          : ShaderOption::Lamps32;
    }
}

}  // namespace plinth::inline engine
