#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/DanjiAroundData.h"
#include "engine/async/TaskScope.h"
#include "engine/render/Material.h"

namespace plinth::inline engine {
class SceneObject;
}

namespace plinth::danji {

/// The rings of town beyond the complex's own tile, which only show from inside a unit. On devices that can afford
/// them they are fetched and built in the background, a little each frame.
class ExtendBuildings : public Tracked {
public:
    /// `loaded` is called in a later frame, when the layer `ExtendLand` is no longer needed.
    ExtendBuildings(const DanjiServices& services, SceneObject& parent, MaterialPtr material,
                    std::function<void()> loaded);
    ~ExtendBuildings();

private:
    using Ring = std::vector<DanjiAroundBuildingsData>;

    Task<> Load(std::function<void()> loaded);
    /// Empty if it cannot be had.
    Task<Ring> Request(int distance);
    Task<> Build(std::vector<Ring> rings);
    bool IsOwn(const DanjiAroundBuildingsData& building) const;

    const DanjiServices& services;
    Ref<SceneObject> root;
    MaterialPtr material;
    TaskScope tasks;
};

}  // namespace plinth::danji
