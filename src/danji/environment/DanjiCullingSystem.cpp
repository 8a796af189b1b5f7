/*
 * Hides renderers and coarsens trees that the camera cannot see, and turns off shadows that fall
 * where the sun is already blocked. `Tick` gathers the view into a `Sight`, and `UpdateCulling`
 * handles the current batch of renderers and of trees before it advances both lists. Visibility
 * therefore settles over a pass of several batches, not at once. Each object is judged by a single
 * ray to the middle of its top.
 */
#include "danji/environment/DanjiCullingSystem.h"

#include "danji/camera/IDanjiCameraController.h"
#include "danji/environment/DanjiGround.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "framework/lifecycle/PlinthQualitySetting.h"

namespace plinth::danji {
namespace {

constexpr LayerMask Occluders =
    LayerMask::Of(DanjiLayer::DanjiDong, DanjiLayer::BasementBuilding, DanjiLayer::HoProjection);
// Shadows are only ever turned off here, so the test ends after this many passes over a list.
constexpr int ShadowPasses = 5;
// Added to the finest level for a tree that is out of sight: level 3, or 4 where trees are
// optimised.
constexpr int HiddenTreeLevel = 3;

Vec3 TopOf(const Renderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    return WithY(bounds.Center(), bounds.max.y);
}

// The ray ends at the point, so what stands behind it does not count.
RaycastCommand FromEye(Vec3 eye, Vec3 point, RaycastFind find = RaycastFind::Nearest) {
    return {{eye, point - eye}, Distance(eye, point), Occluders, QueryTriggers::Ignore, find};
}

RaycastCommand FromSun(Vec3 point, RaycastFind find = RaycastFind::Nearest) {
    constexpr float Far = 10000;
    const Vec3 toSun = DanjiCullingSystem::ToSun();
    // Starts far out towards the sun and comes back to the point, so the nearest hit is the first
    // thing that the light meets.
    return {{point + toSun * Far, -toSun}, Far, DanjiCullingSystem::ShadowCasters, QueryTriggers::Ignore, find};
}

/// Casts the ray that `rayOf` gives for each entry, all at once, and hands the entries to `apply` with their hits.
template <class Entry, class RayOf, class Apply>
void CastFor(std::span<const Entry> batch, RayOf rayOf, Apply apply) {
    std::vector<RaycastCommand> rays(batch.size());
    std::ranges::transform(batch, rays.begin(), rayOf);
    // Hits come back in the order of the rays, which is how each finds its entry. `apply` must not
    // add to the list that `batch` views.
    const std::vector<RaycastHit> hits = Physics::RaycastBatch(rays);
    for (std::size_t i = 0; i < batch.size(); ++i)
        apply(batch[i], hits[i]);
}

// No hit means a clear view, and so does a hit on the renderer's own object.
bool Blocks(const RaycastHit& hit, const Renderer& renderer) {
    return hit && &hit.Object() != &renderer.Object();
}

// A renderer that draws nothing but its shadow has no use left, so its whole object is switched
// off; any other stays visible.
void StopShadow(Renderer& renderer) {
    if (renderer.shadowMode == ShadowMode::ShadowsOnly)
        renderer.Object().SetActive(false);
    else
        renderer.shadowMode = ShadowMode::Off;
}

int LevelAt(float distance) {
    constexpr float Middle = 200, Far = 500;
    // The limits belong to the nearer level: 200 gives 0, 201 gives 1 and 501 gives 2.
    return distance > Far ? 2 : distance > Middle ? 1 : 0;
}

bool IsCloseAhead(Vec3 point, const DanjiCullingSystem::Sight& sight) {
    constexpr float Reach = 30, ConeMarginDegrees = 15;
    const Vec3 way = point - sight.position;
    // With a field of view of 60 degrees, the point may lie up to 45 degrees off the view
    // direction.
    return Length(way) <= Reach && Angle(sight.forward, way) <= sight.fieldOfView - ConeMarginDegrees;
}

}  // namespace

void DanjiCullingSystem::AddRenderer(const Ref<Renderer>& renderer, CullingRule rule) {
    // The top is measured once, here, so a renderer that moves later is still tested at its old
    // place.
    if (renderer)
        renderers.all.push_back({renderer, TopOf(*renderer), rule});
}

void DanjiCullingSystem::AddTree(const Ref<LodGroup>& lodGroup, const Ref<Renderer>& renderer) {
    // The renderer only supplies the top and is not kept.
    if (lodGroup && renderer)
        trees.all.push_back({lodGroup, TopOf(*renderer)});
}

void DanjiCullingSystem::Tick(const DanjiServices& services) {
    if (!services.mainCamera || !services.ground)
        return;

    const Camera& camera = *services.mainCamera;
    UpdateCulling({services.camera->GetState(), camera.Object().Position(), camera.Object().Forward(),
                   camera.lens.fieldOfView, services.ground->VisibleTree()});
}

void DanjiCullingSystem::UpdateCulling(const Sight& sight) {
    const bool inDongView = sight.state == DanjiCameraState::DongView;
    // True only on the first update in the building view. Entries with `dongViewIgnore` are not
    // tested there, so without this they would stay as the previous view left them, perhaps
    // hidden.
    if (!std::exchange(wasInDongView, inDongView) && inDongView) {
        for (const Culled& entry : renderers.all) {
            if (entry.renderer)
                entry.renderer->SetEnabled(true);
        }
    }

    CullRenderers(sight);
    if (!inDongView)
        CullTrees(sight);
    CullShadows();

    // Advancing waits until here because the shadow step reads the same batches as the two steps
    // before it.
    renderers.Advance();
    // The list is replaced only when a pass is complete, so readers never get one that is half
    // filled.
    if (trees.Advance())
        visibleTrees = std::exchange(visibleInThisPass, {});
}

void DanjiCullingSystem::CullRenderers(const Sight& sight) {
    // Most entries are the see-through models of trees, which are inactive outside the building view.
    const auto isLive = [](const Culled& entry) { return entry.renderer && entry.renderer->Object().IsLive(); };
    const auto rayOf = [&](const Culled& entry) {
        const bool ignored = sight.state == DanjiCameraState::DongView && entry.rule.dongViewIgnore;
        // The empty command keeps the entry's place in the batch, so that the hits still line up.
        if (ignored || !isLive(entry))
            return RaycastCommand();
        // Only a hit on the renderer's own object lets it show, and off the occluders' layers there is none: there
        // whether anything at all is in the way is enough, which is found much sooner.
        const bool mayHitItself = Occluders.Contains(entry.renderer->Object().Layer());
        return FromEye(sight.position, entry.top, mayHitItself ? RaycastFind::Nearest : RaycastFind::Any);
    };

    CastFor(renderers.Current(), rayOf, [&](const Culled& entry, const RaycastHit& hit) {
        // An entry that is not live had no real ray, and its missing hit would pass for a clear
        // view.
        if (!isLive(entry))
            return;

        Renderer& renderer = *entry.renderer;
        // Measured on the ground plane, so the camera's height makes nothing seem farther away.
        const float distance = Distance(XZ(sight.position), XZ(entry.top));
        // With distances of 50 and 300, an entry at 40 shows even when blocked, one at 200 only
        // when unblocked, and one at 400 not at all. In the building view distance plays no part.
        if (sight.state != DanjiCameraState::DongView)
            renderer.SetEnabled(distance <= entry.rule.forceVisibleDistance ||
                                (distance <= entry.rule.visibleDistance && !Blocks(hit, renderer)));
        else if (!entry.rule.dongViewIgnore)
            renderer.SetEnabled(!Blocks(hit, renderer));
        else if (renderer.shadowMode == ShadowMode::ShadowsOnly)
            renderer.SetEnabled(false);
    });
}

void DanjiCullingSystem::CullTrees(const Sight& sight) {
    const int finest = Service<PlinthQualitySetting>().TreeOptimize ? 1 : 0;
    const bool inWindowView = sight.state == DanjiCameraState::WindowView;
    // A tree only asks whether anything stands in the way; a renderer asks whether that is itself.
    const auto rayOf = [&](const Tree& tree) { return FromEye(sight.position, tree.top, RaycastFind::Any); };

    CastFor(trees.Current(), rayOf, [&](const Tree& tree, const RaycastHit& hit) {
        if (!tree.lodGroup)
            return;
        // Comes before the check on `showsTrees`, so these points are collected even while the
        // trees themselves are not shown.
        if (inWindowView && !hit && IsCloseAhead(tree.top, sight))
            visibleInThisPass.push_back(tree.top);
        if (!sight.showsTrees || !tree.lodGroup->Object().IsLive())
            return;

        // An optimised tree in clear sight 600 away gets 1 + 2 = 3. In the window view, a tree in
        // clear sight is left to the group's own choice.
        tree.lodGroup->forcedLevel = hit            ? finest + HiddenTreeLevel
                                     : inWindowView ? LodGroup::Automatic
                                                    : finest + LevelAt(Distance(sight.position, tree.top));
    });
}

void DanjiCullingSystem::CullShadows() {
    if (renderers.passes < ShadowPasses) {
        // Needs the nearest hit, since `Blocks` has to tell the renderer itself from something in
        // front of it.
        const auto rayOf = [](const Culled& entry) { return FromSun(entry.top); };
        CastFor(renderers.Current(), rayOf, [](const Culled& entry, const RaycastHit& hit) {
            if (entry.renderer && Blocks(hit, *entry.renderer))
                StopShadow(*entry.renderer);
        });
    }
    if (trees.passes < ShadowPasses) {
        const auto rayOf = [](const Tree& tree) { return FromSun(tree.top, RaycastFind::Any); };
        CastFor(trees.Current(), rayOf, [](const Tree& tree, const RaycastHit& hit) {
            if (!tree.lodGroup || !hit)
                return;
            // Levels that are inactive now are included, or they would cast a shadow once the tree
            // switches to them.
            for (const Ref<Renderer>& level :
                 tree.lodGroup->Object().GetComponentsInChildren<Renderer>(Inactive::Include))
                StopShadow(*level);
        });
    }
}

}  // namespace plinth::danji
