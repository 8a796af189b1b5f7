/*
 * Lays sills under doors and matches them to the floor next to them. `AdjustDoorFloor` finds that
 * floor by casting rays down at the level's colliders and comparing names, so the floors need
 * their colliders first.
 */
#include "danji/interior/DoorFloors.h"

#include "danji/core/catalogue/StaticAssetStrings.h"

namespace plinth::danji {

using namespace StaticAssetStrings;

namespace {

// In model units.
constexpr float BelowDoor = 0.04f;

// Two of these are taken by their position in `FloorNamesV1`, so reordering that list changes
// which floors count as wooden.
constexpr std::array WoodenFloorNames{LivingRoomFloorName, RoomFloorName, FloorNamesV1[3], FloorNamesV1[4]};

}  // namespace

SceneObject& GenerateDoorFloor(LevelParts& parts, const InteriorAssets& assets, const SceneObject& door) {
    SceneObject& sill = parts.AddCopy(ObjectGroup::DoorFloor, *assets.DoorFloorTemplate, ShadowMode::Off);
    sill.SetPosition(door.Position() + axis::Down * BelowDoor);
    sill.SetRotation(door.Rotation());
    sill.SetLocalScale(door.LocalScale());
    return sill;
}

std::string FloorUnder(const LevelParts& parts, Vec3 point) {
    // Hits that do not bear a floor's name are passed over, which is how walls above the floor are
    // ignored.
    for (const RaycastHit& hit : parts.RaycastAll({point, axis::Down}, LayerMask::Of(DanjiLayer::HoModel)))
        if (const std::string& name = hit.Object().Name(); IsOneOf(FloorNames, name) || IsOneOf(FloorNamesV1, name))
            return name;
    return {};
}

void AdjustDoorFloor(const LevelParts& parts, const InteriorAssets& assets, SceneObject& doorFloor, Vec3 above,
                     Vec3 across, float flushDepth) {
    std::string floor = FloorUnder(parts, above + across);
    if (floor.empty())
        floor = FloorUnder(parts, above - across);
    // With no floor on either side, the sill keeps its template's material and its height.
    if (floor.empty())
        return;

    doorFloor.GetComponentInChildren<Renderer>()->SetMaterial(assets.GetDoorFloorMaterial(floor));
    if (IsOneOf(WoodenFloorNames, floor))
        doorFloor.SetPosition(doorFloor.Position() + axis::Down * flushDepth);
}

}  // namespace plinth::danji
