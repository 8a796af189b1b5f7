#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace plinth::danji {

/// How the placement tool colours a unit's models.
enum class ModelLook { Own, RoomType, Listed, Foreground };

/// The sets of materials that one level's model can be drawn with.
class ModelLooks {
public:
    /// Derives the looks that it does not have yet from the model's materials.
    void Prepare(SceneObject& model, std::optional<Color> roomTypeColor);
    /// To every level of detail; nothing happens when it has no such look.
    void Apply(SceneObject& model, ModelLook look) const;

private:
    std::map<ModelLook, std::vector<MaterialPtr>> materials;
};

/// What a level's model is measured by: the renderer of its finest detail. Throws `MissingReference` without one.
MeshRenderer& FinestDetail(SceneObject& model);

}  // namespace plinth::danji
