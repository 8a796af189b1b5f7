#pragma once

#include "engine/assets/BundleManifest.h"

namespace plinth::tools {

/// The layers whose meshes make a navigation mesh: the floors that are walked, and the walls that keep walkers away.
constexpr int FloorLayer = 30, WallLayer = 31;

/// Bakes a navigation mesh for each template of the manifest whose own file gives an object `NavMeshData`, from the
/// meshes drawn in that template on `FloorLayer` and `WallLayer`, and writes it to the file that the component's
/// "data" names. Raises `ArchiveError` when a template cannot be read or has no floor.
void BakeNavigation(ArchiveFiles& files, const BundleManifest& manifest);

}  // namespace plinth::tools
