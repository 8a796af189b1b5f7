#pragma once

#include "engine/scene/Ref.h"

namespace plinth::inline engine {
class SceneObject;
}

namespace plinth::inline data {

/// What loading needs of the catalogue, whose component belongs to the complex scene.
class IDanjiStaticAssets {
public:
    /// The terrain of a complex that brings none. May be empty.
    virtual Ref<SceneObject> DefaultTerrain() const = 0;

protected:
    ~IDanjiStaticAssets() = default;
};

}  // namespace plinth::inline data
