#pragma once

#include "danji/interior/v1/ModelBuilder.h"
#include "danji/interior/v1/ModelParts.h"

// The steps of `BuildFromModel`. Lengths are in model units.
namespace plinth::danji {

/// Level k of a model lies between k and k + 1 times this.
constexpr float ModelLevelHeight = 300;
constexpr std::string_view ModelWallName = "wall_paper";

/// A level under construction, and what it is made from.
struct ModelBuild {
    LevelParts& level;
    ModelParts model;
    ModelRecipe recipe;

    /// The height of the level's floor in the model.
    float Base() const { return float(recipe.floor) * ModelLevelHeight; }
    /// The nearest wall or floor.
    RaycastHit Cast(Vec3 from, Vec3 direction) const {
        return level.Raycast({from, direction}, LayerMask::Of(DanjiLayer::HoModel));
    }
};

/// Keeps the walls, their edges and the windows, and cuts the floors into floors and roofs.
void AddShell(const ModelBuild& build);
/// Replaces door frames by the catalogue's, over a sill. Leaves that the walk-through passes become the open door.
void AddDoors(const ModelBuild& build);
/// Replaces baths, toilets and wash basins.
void AddBathrooms(const ModelBuild& build);
/// Keeps the counter, flattened to a slab, with the sink hanging from it and the cabinets ending under it.
void AddKitchen(const ModelBuild& build);
/// Replaces beds, couches and tables.
void AddFurniture(const ModelBuild& build);

}  // namespace plinth::danji
