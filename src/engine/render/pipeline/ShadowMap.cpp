#include "engine/render/pipeline/ShadowMap.h"

#include "engine/render/PipelineSettings.h"
#include "engine/render/View.h"
#include "engine/render/pipeline/CascadeFit.h"
#include "engine/system/Time.h"

#include <climits>

namespace plinth::inline engine {
namespace {

// The depth range moves in steps, so that a caster coming or going far away leaves it alone.
constexpr float DepthStep = 128;
constexpr int MinResolution = 64, MaxResolution = 4096;

// Of the far cascade's side: what it takes in besides while the camera swings it about.
constexpr float SwingMargin = 0.25f;
// Culling switches casters on and off in nearly every frame of a move, and no one sees a shadow come that late.
constexpr int MaxFramesUnchecked = 7;

// Both faces cast: a room's walls and ceiling face inwards, yet must keep the sun out.
constexpr RenderState CasterState{.cull = Cull::Off, .colorWrite = false, .depthBias = -4};

// Round the skinned casters' footprint, for what the rasteriser may touch beyond it.
constexpr float SkinnedMarginTexels = 2;

// Puts every point outside the cascade.
const Vec4 UnusedCascade{0, 0, -1, -1};

template <class T>
void Mix(std::size_t& hash, const T& value) {
    hash = (hash ^ std::hash<T>()(value)) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 29;
}

/// Light space with depth from 0 to 1 across `extent`.
Mat4 WithUnitDepth(const Mat4& rotation, const Bounds& extent) {
    const float near = (std::floor(extent.min.z / DepthStep) - 0.5f) * DepthStep;
    const float far = (std::ceil(extent.max.z / DepthStep) + 0.5f) * DepthStep;
    return TRS({0, 0, -near / (far - near)}, {}, {1, 1, 1 / (far - near)}) * rotation;
}

void Mix(std::size_t& hash, const Mat4& matrix) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row)
            Mix(hash, matrix[column][row]);
    }
}

/// What the shadow of a material with holes shows: its shader runs with its keywords, properties and pictures to find
/// them.
void MixShadowOf(std::size_t& hash, const Material& material) {
    Mix(hash, material.Revision());
    for (const auto& [id, texture] : material.Textures())
        Mix(hash, texture && !texture->IsDestroyed() ? texture->Revision() : 0);
}

std::size_t HashOf(std::span<const DrawItem> items) {
    std::size_t hash = 1;
    for (const DrawItem& item : items) {
        Mix(hash, item.entry->pose->revision);
        Mix(hash, std::uint64_t(item.firstIndex) << 32 | item.indexCount);
        if (item.material)
            MixShadowOf(hash, *item.material);
    }
    return hash;
}

std::size_t Signature(const Mat4& matrix, std::size_t items) {
    Mix(items, matrix);
    return items;
}

/// Of all that the items of `entry` and their signature are made from, so that while it stays the same they need not
/// be made again to be compared. A pose's revision follows its mesh; the items point at the entry itself.
void MixSources(std::size_t& hash, const SceneEntry& entry) {
    Mix(hash, &entry);
    Mix(hash, entry.pose->revision);
    for (const MaterialPtr& material : entry.renderer->materials) {
        Mix(hash, material.get());
        if (material && !material->IsDestroyed() && material->HasHoles())
            MixShadowOf(hash, *material);
        else
            Mix(hash, material && material->IsDestroyed());
    }
}

}  // namespace

std::optional<ShadowUniforms> ShadowMap::Update(const Request& request, Gpu& gpu, MeshPainter& painter) {
    const Mat4 rotation = glm::mat4_cast(Inverse(LookRotation(-request.toSun)));
    FindCasters(request, rotation);
    if (casters.empty() || ceiling < request.floor)
        return {};

    const View& view = request.view;
    const auto seen =
        VisibleSlab(view, {view.lens.nearClip, view.lens.farClip}, {request.floor, ceiling}, view.WorldToView());
    if (!seen)
        return {};
    const float start = seen->min.z;
    const float end = std::min(seen->max.z, start + request.settings.distance);

    const int resolution = std::clamp(request.settings.resolution, MinResolution, MaxResolution);
    ShadowUniforms uniforms{WithUnitDepth(rotation, extent),
                            {UnusedCascade, UnusedCascade},
                            {0, 0, 1.f / float(resolution), request.strength}};
    const int count = request.settings.split > 0 ? 2 : 1;
    Prepare({count * resolution, resolution}, uniforms.worldToLight, gpu);

    const bool moved = std::exchange(lastView, view.WorldToView()) != view.WorldToView();
    const bool moving = std::exchange(lastFrame, Time::Frame()) + 1 == Time::Frame() && moved;
    const Vec2 depths[] = {{start, Lerp(start, end, count == 1 ? 1 : request.settings.split)}, {start, end}};
    for (int i = 0; i < count; ++i) {
        const auto wanted = Wanted(request, depths[i], rotation);
        if (!wanted)
            continue;

        if (Fit(i, *wanted, moving))
            Redraw(i, uniforms.worldToLight, gpu, painter);

        const Rect& square = cascades[i].square;
        uniforms.cascades[i] = {1.f / square.Size(), -square.min / square.Size()};
        uniforms.shadow[i] = square.Width() / float(resolution);
    }
    return uniforms;
}

void ShadowMap::Prepare(IVec2 size, const Mat4& worldToLight, Gpu& gpu) {
    if (!map || map->Size() != size) {
        map = std::make_unique<RenderTexture>(size, TargetFormat::Shadow);
        cascades = {};
        drawnLight.reset();
    }

    // Clearing the whole map is much faster than clearing its halves.
    if (std::exchange(drawnLight, worldToLight) != worldToLight) {
        gpu.SetTarget(*map);
        gpu.Clear({}, true);
        for (Cascade& cascade : cascades)
            cascade.signature.reset(), cascade.stillSignature.reset(), cascade.skinnedTexels.reset();
    }
}

void ShadowMap::FindCasters(const Request& request, const Mat4& rotation) {
    casters.clear();
    ceiling = -Infinity;

    for (const SceneEntry& entry : request.scene) {
        if (entry.renderer->shadowMode == ShadowMode::Off || entry.renderer->IsShadowlessByDetail() ||
            !request.casterLayers.Contains(entry.layer))
            continue;

        const Bounds bounds = entry.bounds.Transformed(rotation);
        if (casters.empty())
            extent = bounds;
        extent.Encapsulate(bounds);
        ceiling = std::max(ceiling, entry.bounds.max.y);
        casters.push_back({&entry, {Vec2(bounds.min), Vec2(bounds.max)}});
    }
}

std::optional<Rect> ShadowMap::Wanted(const Request& request, Vec2 depths, const Mat4& rotation) const {
    const auto seen = VisibleSlab(request.view, depths, {request.floor, ceiling}, rotation);
    if (!seen)
        return {};

    const Rect shaded{Vec2(glm::max(seen->min, extent.min)), Vec2(glm::min(seen->max, extent.max))};
    return shaded.Width() > 0 && shaded.Height() > 0 ? std::optional(shaded) : std::nullopt;
}

bool ShadowMap::Fit(int index, const Rect& wanted, bool moving) {
    Cascade& cascade = cascades[index];
    const Rect before = cascade.square;
    const bool swings = moving && index > 0 && cascade.signature;
    if (!swings) {
        cascade.square = FitCascade(before, wanted, map->Height());
    } else if (!before.Contains(wanted.min) || !before.Contains(wanted.max)) {
        const Vec2 margin(std::max(wanted.Width(), wanted.Height()) * SwingMargin);
        cascade.square = FitCascade({}, {wanted.min - margin, wanted.max + margin}, map->Height());
    }

    const bool canWait = moving && cascade.signature && cascade.square == before;
    cascade.framesUnchecked = canWait && cascade.framesUnchecked < MaxFramesUnchecked ? cascade.framesUnchecked + 1 : 0;
    return cascade.framesUnchecked == 0;
}

void ShadowMap::Redraw(std::size_t index, const Mat4& worldToLight, Gpu& gpu, MeshPainter& painter) {
    Cascade& cascade = cascades[index];
    const Vec2 scale = 2.f / cascade.square.Size();
    frame.viewProjection = TRS({-cascade.square.Center() * scale, -1}, {}, {scale, 2}) * worldToLight;
    frame.unfittedViewProjection = frame.viewProjection;

    // Mostly nothing has changed, and finding that out from the casters themselves is far cheaper than from their
    // items.
    std::size_t stillFound = 1, skinnedFound = 1;
    std::optional<Rect> skinnedFootprint;
    for (const Caster& caster : casters) {
        if (!caster.footprint.Intersects(cascade.square))
            continue;
        if (caster.entry->pose->joints.empty()) {
            MixSources(stillFound, *caster.entry);
            continue;
        }
        MixSources(skinnedFound, *caster.entry);
        if (skinnedFootprint)
            skinnedFootprint->Encapsulate(caster.footprint);
        else
            skinnedFootprint = caster.footprint;
    }
    std::size_t sources = stillFound;
    Mix(sources, skinnedFound);
    Mix(sources, frame.viewProjection);
    const bool unchanged = cascade.signature && cascade.sources == sources;
    cascade.sources = sources;
    if (unchanged)
        return;

    const auto gather = [&](Items& items, std::size_t found, bool ofSkinned) {
        if (std::exchange(items.from, found) == found)
            return;
        items.list.Clear();
        for (const Caster& caster : casters) {
            if (caster.footprint.Intersects(cascade.square) && caster.entry->pose->joints.empty() != ofSkinned)
                items.list.AddDepth(*caster.entry, INT_MIN, INT_MAX);
        }
        items.list.Sort();
        items.hash = HashOf(items.list.Items());
    };
    gather(cascade.still, stillFound, false);
    gather(cascade.skinned, skinnedFound, true);

    const std::size_t stillSignature = Signature(frame.viewProjection, cascade.still.hash);
    std::size_t signature = stillSignature;
    Mix(signature, Signature(frame.viewProjection, cascade.skinned.hash));
    const auto previous = std::exchange(cascade.signature, signature);
    if (previous == signature)
        return;

    const std::span<DrawItem> stillItems = cascade.still.list.Items();
    if (cascade.skinned.list.Items().empty()) {
        cascade.stillSignature.reset();
        return Draw(*map, index, stillItems, previous.has_value(), gpu, painter);
    }

    if (!still || still->Size() != map->Size()) {
        still = std::make_unique<RenderTexture>(map->Size(), TargetFormat::Shadow);
        for (Cascade& each : cascades)
            each.stillSignature.reset();
    }
    const bool stillRedrawn = std::exchange(cascade.stillSignature, stillSignature) != stillSignature;
    if (stillRedrawn)
        Draw(*still, index, stillItems, true, gpu, painter);

    // The still casters are copied back only where the skinned ones were and are now, unless they changed too.
    const float side = float(map->Height());
    const Vec2 corner(float(index) * side, 0);
    const Rect whole = Rect::FromSize(corner, Vec2(side));
    const Vec2 texelsPerUnit = side / cascade.square.Size();
    const Rect now{corner + (skinnedFootprint->min - cascade.square.min) * texelsPerUnit - SkinnedMarginTexels,
                   corner + (skinnedFootprint->max - cascade.square.min) * texelsPerUnit + SkinnedMarginTexels};
    Rect copied = whole;
    if (!stillRedrawn && cascade.skinnedTexels) {
        copied = {glm::max(glm::min(now.min, cascade.skinnedTexels->min), whole.min),
                  glm::min(glm::max(now.max, cascade.skinnedTexels->max), whole.max)};
    }
    cascade.skinnedTexels = now;
    const IVec2 from(glm::floor(copied.min)), to(glm::ceil(copied.max));
    if (to.x > from.x && to.y > from.y)
        gpu.CopyDepth(*still, *map, from, to - from);
    Draw(*map, index, cascade.skinned.list.Items(), false, gpu, painter);
}

void ShadowMap::Draw(RenderTexture& target, std::size_t index, std::span<DrawItem> items, bool clear, Gpu& gpu,
                     MeshPainter& painter) const {
    const IVec2 size(target.Height());
    const IVec2 corner(int(index) * size.x, 0);
    gpu.SetTarget(target);
    gpu.SetViewport(corner, size);
    if (size != target.Size())
        gpu.SetScissor(Rect::FromSize(corner, size));
    if (clear)
        gpu.Clear({}, true);
    gpu.SetBlock(UniformBlock::Frame, std::as_bytes(std::span(&frame, 1)));

    painter.DrawDepth(items, CasterState);
}

}  // namespace plinth::inline engine
