/*
 * Lists what a scene can draw, then picks what one view sees and measures how near and how low
 * that reaches. Gather and PlaceDrawables fill the lists that Cull reads, so they come first. Cull
 * clears just its own results, so it can run again for another view, though with the detail levels
 * that Gather chose for its own.
 */
#include "engine/render/pipeline/SceneSurvey.h"

#include "engine/render/LodGroup.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/render/pipeline/ReportSkipped.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {
namespace {

/// Gives a depth that no visible point of a box is nearer than.
class NearestDepth {
public:
    explicit NearestDepth(const View& view) : position(view.position), forward(view.Forward()) {
        // Cosine of the angle between the view's axis and a corner of the picture, the widest at
        // which a point shows: extents of (2, 2) give 1 / sqrt(1 + 8) = 1/3. An orthographic lens
        // keeps 0, so distance then tells nothing.
        if (!view.lens.orthographic)
            cornerCosine = 1 / std::sqrt(1 + SqrLength(view.lens.Extents(1, view.Aspect())));
    }

    float Of(const Bounds& bounds) const {
        // The ground reaches behind the camera, and then only its distance tells.
        const float alongView = Dot(bounds.Center() - position, forward) - Dot(bounds.Extents(), glm::abs(forward));
        // Both are lower bounds, so the larger is the tighter. With a cosine of 1/3, a box from 5
        // behind the camera whose closest point is 30 away gives max(-5, 10) = 10.
        return std::max(alongView, Distance(bounds.ClosestPoint(position), position) * cornerCosine);
    }

private:
    Vec3 position;
    Vec3 forward;
    float cornerCosine = 0;
};

bool IsDepthTested(const Renderer& renderer) {
    return std::ranges::any_of(renderer.materials,
                               [](auto& material) { return material && material->state.depthTest; });
}

}  // namespace

void SceneSurvey::PlaceDrawables() {
    drawables.clear();
    for (Drawable* drawable : Service<RenderScene>().drawables.All()) {
        if (const auto placement = drawable->Place(); placement && IsFinite(placement->bounds.Center()))
            drawables.push_back({drawable, *placement});
    }
}

void SceneSurvey::Gather(const View& view, float lodBias) {
    RenderScene& scene = Service<RenderScene>();
    for (LodGroup* group : scene.lodGroups.All())
        group->ShowLevelFor(view, lodBias);

    // `visible` points into this vector, so its pointers are stale until Cull runs again.
    entries.clear();
    for (const Renderer* renderer : scene.renderers.All()) {
        // A renderer hidden by detail that may still cast a shadow stays listed; Cull leaves it
        // out of the view.
        if (renderer->IsHiddenByDetail() && renderer->IsShadowlessByDetail())
            continue;

        const Renderer::Pose& pose = renderer->CurrentPose();
        if (!pose.finite)
            Log::ErrorOnce(
                fmt::format("{} is not drawn: its placement or mesh is not finite", renderer->Object().Path()));
        else if (pose.mesh && pose.mesh->TriangleCount() > 0)
            entries.push_back({pose.bounds, renderer->Object().Layer().value, renderer, &pose, pose.rows});
        else if (pose.mesh)
            ReportSkipped(*renderer, "its mesh is empty");
    }
}

void SceneSurvey::Cull(const View& view, LayerMask layers, LayerMask measuredLayers) {
    const Frustum frustum = Frustum::From(view.ViewProjection());
    const NearestDepth nearest(view);
    visible.clear();
    list.Clear();
    // Both stay infinite if nothing is seen. Layers that are measured but not drawn count too.
    nearestDepth = lowestHeight = Infinity;

    for (const SceneEntry& entry : entries) {
        if (!(layers | measuredLayers).Contains(entry.layer) || !frustum.Intersects(entry.bounds) ||
            entry.renderer->shadowMode == ShadowMode::ShadowsOnly || entry.renderer->IsHiddenByDetail())
            continue;

        lowestHeight = std::min(lowestHeight, entry.bounds.min.y);
        if (const float depth = nearest.Of(entry.bounds); depth < nearestDepth && IsDepthTested(*entry.renderer))
            nearestDepth = depth;
        if (layers.Contains(entry.layer)) {
            visible.push_back(&entry);
            list.Add(entry, frustum, view.position);
        }
    }

    for (const auto& [drawable, placement] : drawables) {
        if (!(layers | measuredLayers).Contains(placement.layer) || !frustum.Intersects(placement.bounds))
            continue;

        // Unlike renderers, drawables count here without a look at their depth test, and never
        // change `lowestHeight`.
        nearestDepth = std::min(nearestDepth, nearest.Of(placement.bounds));
        if (layers.Contains(placement.layer))
            list.Add(*drawable, placement.queue, placement.order, SqrLength(placement.bounds.Center() - view.position));
    }
}

}  // namespace plinth::inline engine
