#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline data {

class DanjiAssetBundleHelper;

/// Instantiates the tiles of a complex's terrain or, failing that, the default terrain of `catalogue`, which may be
/// empty. They are kept across scene loads.
std::vector<Ref<SceneObject>> InstantiateTerrain(DanjiAssetBundleHelper& bundles, const std::string& danjiId,
                                                 const Ref<SceneObject>& catalogue);

}  // namespace plinth::inline data
