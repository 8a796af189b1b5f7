#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// The catalogue's materials and templates for interiors. Templates are in model units, which are centimetres.
struct InteriorAssets {
    void Describe(Fields& fields);

    /// For a wall, edge, floor or roof of a ground plan; null for any other name.
    MaterialPtr GetMaterial(std::string_view partName) const;
    /// The tiles on the walls around a floor of either version; null when its walls are papered.
    MaterialPtr GetDecalMaterial(std::string_view floorName) const;
    /// The sill of a door that leads to a floor of either version.
    MaterialPtr GetDoorFloorMaterial(std::string_view floorName) const;
    /// An unknown name is reported, and gives null.
    SceneObject* GetFurnitureTemplate(std::string_view name) const;

    MaterialPtr Wall, Wall_Edge, FakeWall;
    /// By kind of room, in the order of `StaticAssetStrings::FloorNames`.
    std::array<MaterialPtr, 5> floors, roofs, decals, doorFloors;

    /// Like doors and windows, these fill a unit box that stands on their origin, with the wall running along x.
    Ref<SceneObject> Door_Frame, DoorFloorTemplate;
    Ref<SceneObject> Light_Window, Light_LivingRoom, Light_Room, Light_Table;
    std::vector<Ref<SceneObject>> furnitures;
};

}  // namespace plinth::danji
