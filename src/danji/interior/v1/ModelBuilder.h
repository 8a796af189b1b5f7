#pragma once

#include "danji/interior/LevelParts.h"
#include "data/records/DanjiHoData.h"

namespace plinth::danji {

class DanjiManager;

/// Makes the parts of level `floor` of a unit from its room type's downloaded model. Throws when the model is unfit;
/// all that was made is under the pivot, and goes with the level.
void BuildFromModel(LevelParts& parts, const DanjiManager& manager, SceneObject& model, const DanjiHoMeta& unit, int floor);

}  // namespace plinth::danji
