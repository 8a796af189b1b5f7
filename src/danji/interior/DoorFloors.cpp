#include "danji/interior/DoorFloors.h"

#include "danji/interior/StaticAssetStrings.h"

namespace plinth::danji {

using namespace StaticAssetStrings;

namespace {

// In model units.
constexpr float BelowDoor = 0.04f, FlushDepth = 1;
constexpr float ProbeHeight = 200, ProbeDistance = 30;

/// Empty when there is no floor.
std::string FloorBeside(const LevelParts& parts, const SceneObject& sill) {
    for (const float side : {1.f, -1.f}) {
        const Vec3 above = sill.Position() + axis::Up * ProbeHeight + sill.Right() * (side * ProbeDistance);
        for (const RaycastHit& hit : parts.RaycastAll({above, axis::Down}, LayerMask::Of(DanjiLayer::HoModel)))
            if (hit.Object().Name() != WallName)
                return hit.Object().Name();
    }
    return {};
}

}  // namespace

SceneObject& GenerateDoorFloor(LevelParts& parts, const InteriorAssets& assets, const SceneObject& door) {
    SceneObject& sill = parts.AddCopy(ObjectGroup::DoorFloor, *assets.DoorFloorTemplate, ShadowMode::Off);
    sill.SetPosition(door.Position() + axis::Down * BelowDoor);
    sill.SetRotation(door.Rotation());
    sill.SetLocalScale(door.LocalScale());
    return sill;
}

void AdjustDoorFloor(const LevelParts& parts, const InteriorAssets& assets, SceneObject& doorFloor) {
    const Ref<MeshRenderer> sill = doorFloor.GetComponentInChildren<MeshRenderer>();
    const std::string floor = FloorBeside(parts, sill->Object());
    if (floor.empty())
        return;

    sill->SetMaterial(assets.GetDoorFloorMaterial(floor));
    if (floor == LivingRoomFloorName || floor == RoomFloorName)
        doorFloor.SetPosition(doorFloor.Position() + axis::Down * FlushDepth);
}

}  // namespace plinth::danji
