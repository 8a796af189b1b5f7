#pragma once

#include "danji/core/catalogue/InteriorAssets.h"
#include "danji/core/catalogue/InteriorV1Assets.h"
#include "danji/interior/LevelParts.h"
#include "data/records/DanjiHoData.h"

namespace plinth::danji {

class LoadedDanji;

/// What a level is built with, besides its model.
struct ModelRecipe {
    const InteriorAssets& common;
    const InteriorV1Assets& assets;
    int floor = 0;
    /// In square metres; it decides on the size of the dining table.
    float exclusiveArea = 0;
};

/// Makes the parts of a level from its room type's downloaded model, whose sub-meshes are known by the names of their
/// materials; unknown ones are dropped. Throws when the model is unfit; all that was made is under the pivot, and goes
/// with the level.
void BuildFromModel(LevelParts& parts, SceneObject& model, const ModelRecipe& recipe);
/// With the recipe for level `floor` of a unit of the loaded complex.
void BuildFromModel(LevelParts& parts, const LoadedDanji& danji, SceneObject& model, const DanjiHoMeta& unit,
                    int floor);

}  // namespace plinth::danji
