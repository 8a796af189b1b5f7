#pragma once

#include "engine/geometry/Mesh.h"
#include "sample/interiors/Layout.h"

namespace plinth::sample {

/// Level k of a model lies between k and k + 1 times this. The viewer draws it `WallHeight` high.
constexpr float ModelLevelHeight = 300;

/// A level as version-1 bundles hold it: one mesh, in the layout's coordinates, whose materials tell what its parts
/// are.
struct LevelModel {
    /// Of the catalogue, one for each sub-mesh.
    std::vector<std::string> materials;
    MeshPtr whole;
    /// The leading sub-meshes: walls and floors.
    MeshPtr shell;
};

LevelModel ModelOfLevel(const Layout& layout, int level);

}  // namespace plinth::sample
