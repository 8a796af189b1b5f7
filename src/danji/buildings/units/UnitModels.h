#pragma once

#include "danji/core/DanjiServices.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace plinth::inline engine {
class SceneObject;
}
namespace plinth::inline data {
struct DanjiHoMeta;
}

namespace plinth::danji {

class DanjiHoModelInterior;
class DanjiHoRenderer;

/// Gives units their interiors, from ground plans or from the room types' bundles, and keeps what can be used again.
class UnitModels {
public:
    /// Idle models wait under `shelf`.
    UnitModels(const DanjiServices& services, SceneObject& shelf);

    void GenerateHoModels(DanjiHoRenderer& ho);
    void ReturnHoModel(SceneObject& model);

    /// The levels already built, by room type id.
    std::unordered_map<int, std::vector<Ref<DanjiHoModelInterior>>> GeneratedModel;

private:
    std::vector<Ref<SceneObject>> GetHoModels(const DanjiHoMeta& meta);
    Ref<SceneObject> InstantiateModel(const DanjiHoMeta& meta, const std::string& name) const;

    const DanjiServices& services;
    Ref<SceneObject> shelf;
    std::unordered_map<std::string, std::vector<Ref<SceneObject>>> idle;
};

}  // namespace plinth::danji
