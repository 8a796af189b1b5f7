#pragma once

#include "danji/scene/DanjiServices.h"
#include "data/records/DanjiHoModelData.h"
#include "data/records/DanjiHoTransformData.h"
#include "engine/math/Shapes.h"

#include <span>

namespace plinth::inline engine {
class SceneObject;
}

namespace plinth::danji {

/// The interior of one unit: a level for each of its floors, and their placements.
class DanjiHoModel {
public:
    /// From the room type's ground plan; without levels, the model is empty.
    void Generate(std::span<const DanjiHoModelData> levels);
    /// From the room type's bundle models.
    void SetHoModels(const std::vector<Ref<SceneObject>>& models);

    bool HasHoModel() const;
    /// The shown level has an interior.
    bool HasHoModelFloor() const;
    /// Some level has no walls.
    bool HasEmptyHoModelMesh() const;

    void ShowHoModel(bool show);
    int ActiveFloorIndex() const;
    void SetActiveFloorIndex(int level);

    Bounds GetGeneratedHoModelingBounds(int level) const;
    /// The height of the eye on the shown level.
    float GetYPosition() const;
    /// The scale in that level's placement record.
    float GetTransformScale(int level) const;
};

}  // namespace plinth::danji
