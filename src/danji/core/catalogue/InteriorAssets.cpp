/*
 * Finds interior materials by the names of the parts, and furniture by the name of its template. A
 * name's place in its list is the index into the material array, so the arrays in the catalogue
 * must keep the order of the lists.
 */
#include "danji/core/catalogue/InteriorAssets.h"

#include "danji/core/catalogue/StaticAssetStrings.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "framework/diagnostics/ErrorReporter.h"

namespace plinth::danji {

using namespace StaticAssetStrings;

namespace {

using ByRoomKind = std::array<MaterialPtr, 5>;

MaterialPtr Find(const ByRoomKind& materials, const std::array<Name, 5>& names, Name name) {
    const auto found = std::ranges::find(names, name);
    // "Floor_Gate" is third in `FloorNames`, so it takes `materials[2]`. An unknown name gives
    // null instead of an index past the end.
    return found == names.end() ? nullptr : materials[found - names.begin()];
}

MaterialPtr FindInEitherVersion(const ByRoomKind& materials, Name floorName) {
    // The two versions differ in case, so no name is in both lists. An unknown name falls through
    // to `FloorNames` and ends as null.
    return Find(materials, IsOneOf(FloorNamesV1, floorName) ? FloorNamesV1 : FloorNames, floorName);
}

}  // namespace

void InteriorAssets::Describe(Fields& fields) {
    fields("Wall", Wall);
    fields("Wall_Edge", Wall_Edge);
    fields("FakeWall", FakeWall);
    fields("floors", floors);
    fields("roofs", roofs);
    fields("decals", decals);
    fields("doorFloors", doorFloors);
    fields("Door_Frame", Door_Frame);
    fields("DoorFloorTemplate", DoorFloorTemplate);
    fields("Light_Window", Light_Window);
    fields("Light_LivingRoom", Light_LivingRoom);
    fields("Light_Room", Light_Room);
    fields("Light_Table", Light_Table);
    fields("furnitures", furnitures);
}

MaterialPtr InteriorAssets::GetMaterial(std::string_view partName) const {
    if (partName == WallName)
        return Wall;
    if (partName == EdgeTopName || partName == EdgeBottomName)
        return Wall_Edge;
    // Only the newer floor names are searched here, so "floor_room" gives null.
    return IsOneOf(RoofNames, partName) ? Find(roofs, RoofNames, partName) : Find(floors, FloorNames, partName);
}

MaterialPtr InteriorAssets::GetDecalMaterial(std::string_view floorName) const {
    return FindInEitherVersion(decals, floorName);
}

MaterialPtr InteriorAssets::GetDoorFloorMaterial(std::string_view floorName) const {
    const MaterialPtr material = FindInEitherVersion(doorFloors, floorName);
    // An unknown floor, or one whose sill is unset, gets the sill of an ordinary room.
    return material ? material : Find(doorFloors, FloorNames, RoomFloorName);
}

SceneObject* InteriorAssets::GetFurnitureTemplate(std::string_view name) const {
    // The first of several equal names wins. The catalogue keeps ownership of the template.
    for (const auto& furniture : furnitures)
        if (furniture->Name() == name)
            return furniture.Get();

    Service<ErrorReporter>().CaptureMessage(ReportLevel::Info, "not furniture prefab - " + std::string(name));
    return nullptr;
}

}  // namespace plinth::danji
