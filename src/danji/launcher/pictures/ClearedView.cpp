/*
 * Clears the view from the camera to one building by casting rays at the corners of its walls and
 * dealing with what they meet. The lists hidden and faded record what was changed, and
 * RestoreBlockedAreaBuildings works from them alone. The check restores first, so that repeated
 * calls do not add up.
 */
#include "danji/launcher/pictures/ClearedView.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "engine/geometry/Mesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "framework/util/DanjiLayer.h"

#include <set>

namespace plinth::danji {

namespace {

constexpr LayerMask BlockerLayers =
    LayerMask::Of(DanjiLayer::AreaBuilding, DanjiLayer::FacilityBuilding, DanjiLayer::DanjiHoHullMesh);
constexpr float FadedAlpha = 0.1f;

/// What the lines of sight to the corners of a building's walls meet.
std::set<SceneObject*> InLineWith(Vec3 eye, const DanjiDongRenderer& target) {
    std::set<SceneObject*> met;
    std::set<std::array<float, 3>> corners;
    for (const Vec3& vertex : target.FacadeMesh().Positions()) {
        // Faces that share a corner repeat its position in the mesh; an exact repeat is skipped to
        // save a ray.
        if (!corners.insert({vertex.x, vertex.y, vertex.z}).second)
            continue;
        // The ray ends at the corner, so that nothing behind it is met.
        const Vec3 sight = target.Object().TransformPoint(vertex) - eye;
        for (const RaycastHit& hit : Physics::RaycastAll({eye, sight}, Length(sight), BlockerLayers))
            met.insert(&hit.Object());
    }
    return met;
}

}  // namespace

void ClearedView::CheckBlockTargetItemDong(Vec3 eye, const DanjiDongRenderer& target,
                                           std::span<const Ref<DanjiDongRenderer>> dongs) {
    RestoreBlockedAreaBuildings();

    // The hulls are on only while the rays are cast, so that these can meet the complex's own
    // buildings.
    for (const Ref<DanjiDongRenderer>& dong : dongs)
        dong->SetHullActive(true);
    const std::set<SceneObject*> met = InLineWith(eye, target);
    for (const Ref<DanjiDongRenderer>& dong : dongs)
        dong->SetHullActive(false);

    for (const SceneObject* object : met) {
        // What belongs to no building of the complex is hidden. A building is faded only if its
        // centre is no farther from the eye than the target's: with the target at 100, one at 80
        // is faded and one at 120 stays. The target meets its own rays and is left out.
        const Ref<DanjiDongRenderer> dong = object->GetComponentInParent<DanjiDongRenderer>();
        if (!dong)
            Hide(*object);
        else if (dong.Get() != &target && Distance(eye, dong->Center()) <= Distance(eye, target.Center()))
            Fade(*dong);
    }
}

void ClearedView::Hide(const SceneObject& blocker) {
    // A renderer that is off already is not recorded, or restoring would turn it on.
    if (const Ref<MeshRenderer> renderer = blocker.GetComponent<MeshRenderer>(); renderer && renderer->Enabled()) {
        renderer->SetEnabled(false);
        hidden.push_back(renderer);
    }
}

void ClearedView::Fade(DanjiDongRenderer& dong) {
    dong.SetColliderEnabled(false);
    dong.ShowTitle(false);
    dong.MakeTransperntInDanjiView(FadedAlpha);
    faded.emplace_back(dong);
}

void ClearedView::RestoreBlockedAreaBuildings() {
    // Each list is emptied as it is taken, so a second call changes nothing. A renderer may be
    // gone by now, hence the test.
    for (const Ref<MeshRenderer>& renderer : std::exchange(hidden, {}))
        if (renderer)
            renderer->SetEnabled(true);

    for (const Ref<DanjiDongRenderer>& dong : std::exchange(faded, {})) {
        dong->SetColliderEnabled(true);
        dong->ShowTitle(true);
        dong->MakeTransperntInDanjiView(1);
    }
}

}  // namespace plinth::danji
