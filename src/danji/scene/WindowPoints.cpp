#include "danji/scene/WindowPoints.h"

#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/interior/LevelPlacement.h"
#include "data/records/DanjiHoData.h"
#include "engine/geometry/Mesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "framework/util/DanjiLayer.h"

#include <algorithm>

namespace plinth::danji {

namespace {

// Only the unit's own collider counts: a neighbour's in front of it would put the window in the wrong home.
std::optional<WindowPoint> ProbeFront(DanjiHoRenderer& ho, Vec3 center) {
    const Vec3 outwards = Euler(0, ho.Data().meta.향, 0) * axis::Forward;
    const Vec3 size = ho.WorldBounds().Size();
    // Starts well outside and looks back at the unit: a unit 12 wide and 9 deep is probed from 24
    // away.
    const Ray probe{center + outwards * 2.f * std::max(size.x, size.z), -outwards};

    Collider& collider = ho.Object().Require<Collider>();
    const bool wasEnabled = collider.Enabled();
    // Ray casts skip disabled colliders, so it is switched on for this one cast and then put back
    // as it was.
    collider.SetEnabled(true);
    const auto hits = Physics::RaycastAll(probe, Infinity, LayerMask::Of(DanjiLayer::DanjiHo));
    collider.SetEnabled(wasEnabled);

    for (const RaycastHit& hit : hits)
        if (hit.collider.Get() == &collider)
            return WindowPoint{"[TempWindowPoint]", hit.point, hit.point - outwards, true};
    return {};
}

bool IsWindowPane(const RaycastHit& hit) {
    const auto* renderer = hit.Object().TryGet<MeshRenderer>();
    if (!renderer || !renderer->mesh)
        return false;
    // One mesh can hold both wall and glass, so the material is looked up by the triangle that was
    // hit. Without a matching material the hit counts as wall.
    const std::size_t slot = renderer->mesh->SubMeshOfTriangle(hit.triangleIndex);
    return slot < renderer->materials.size() && renderer->materials[slot] &&
           renderer->materials[slot]->name.find("window") != std::string::npos;
}

}  // namespace

WindowPointsByLevel FindWindowPoints(DanjiHoRenderer& ho, Vec3 center) {
    WindowPointsByLevel windows = ho.GetWorldWindowPoints();
    if (MainWindow(windows))
        return windows;

    if (const std::optional<WindowPoint> front = ProbeFront(ho, center))
        for (int level = 0; level < LevelCount(ho.Data().meta); ++level)
            windows[level] = {*front};
    return windows;
}

std::optional<WindowPoint> MainWindow(const WindowPointsByLevel& windows) {
    std::optional<WindowPoint> first;
    for (const auto& [level, points] : windows) {
        for (const WindowPoint& point : points) {
            if (point.IsLivingRoom)
                return point;
            // Kept as the fallback: a living room on a later level still beats it.
            if (!first)
                first = point;
        }
    }
    return first;
}

bool HasUsableInterior(const DanjiHoRenderer& ho) {
    return ho.Model().HasHoModel() && !ho.Model().HasEmptyHoModelMesh();
}

Bounds InteriorBounds(const DanjiHoRenderer& ho, std::optional<int> level) {
    if (!HasUsableInterior(ho))
        return ho.WorldBounds();
    return ho.Model().GetGeneratedHoModelingBounds(level.value_or(ho.Model().ActiveFloorIndex()));
}

bool IsHoModelWallCollided(Vec3 start, Vec3 end, int panes) {
    // Each round crosses one pane and goes on from there. With 3 panes allowed, glass followed by
    // a wall gives true in the second round; after a third pane the answer is false, whatever
    // stands behind it.
    for (; panes > 0; --panes) {
        RaycastHit hit = Physics::Linecast(start, end, LayerMask::Of(DanjiLayer::DanjiHo));
        if (!hit)
            hit = Physics::Linecast(start, end, LayerMask::Of(DanjiLayer::HoModel));
        if (!hit || !IsWindowPane(hit))
            return bool(hit);
        start = hit.point;
    }
    return false;
}

}  // namespace plinth::danji
