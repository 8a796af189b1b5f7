/*
 * Casts rays straight down to find the land, or a building of lower order, at a position.
 */
#include "danji/core/GroundQueries.h"

#include "engine/scene/SceneObject.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

Ray RayFromAbove(Vec3 position) {
    constexpr float Height = 999999;
    return {position + axis::Up * Height, axis::Down};
}

RaycastHit RaycastToGround(Vec3 position) {
    return Physics::Raycast(RayFromAbove(position), Infinity, LayerMask::Of(DanjiLayer::Land));
}

LandHit RaycastToLand(Vec3 position, int zOrder) {
    constexpr LayerMask Buildings = LayerMask::Of(DanjiLayer::AreaBuilding, DanjiLayer::BasementBuilding);
    if (const RaycastHit hit = Physics::Raycast(RayFromAbove(position), Infinity, Buildings)) {
        // The collider that was hit belongs to a child; the order is read from its parent.
        const Ref<SceneObject> parent = hit.Object().Parent();
        const auto* building = parent ? parent->TryGet<IStackedBuilding>() : nullptr;
        // Only the topmost building counts: if its order is equal or higher, the answer is the
        // land, even with a lower building beneath.
        if (building && building->ZOrder() < zOrder)
            return {hit, true};
    }
    return {RaycastToGround(position)};
}

}  // namespace plinth::danji
