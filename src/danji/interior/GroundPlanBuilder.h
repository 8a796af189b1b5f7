#pragma once

#include "danji/core/catalogue/InteriorAssets.h"
#include "danji/interior/LevelParts.h"
#include "data/records/DanjiHoModelData.h"

namespace plinth::danji {

/// Makes the parts of a level from its ground plan. Parts that are unknown or broken are left out.
void BuildFromGroundPlan(LevelParts& parts, const InteriorAssets& assets, const DanjiHoModelData& plan);

/// Texture coordinates are projected onto the faces unless there is one for each vertex.
/// Null when the triangles do not fit the vertices, or there are none.
MeshPtr MeshFromPlan(const DanjiHoModelData::MeshData& data);

}  // namespace plinth::danji
