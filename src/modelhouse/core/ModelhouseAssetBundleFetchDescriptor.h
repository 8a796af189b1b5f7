#pragma once

#include "data/bundles/FetchItem.h"
#include "framework/lifecycle/ProjectConfig.h"

namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::modelhouse {

/// "<version>/modelhouse/<id>"; the id is not checked.
std::string ModelhouseBundleName(const ProjectConfig& config, std::string_view modelhouseId);

/// The bundle that holds the model house's scene, "<version>/modelhouse/<id>", kept whole.
///
/// An id that is not one plain path segment never reaches an address or the cache. Then, and when the bundle cannot be
/// had, validation fails and `missing` runs, so that the user is told and can leave.
AssetBundleFetchDescriptor ModelhouseAssetBundleFetchDescriptor(const PlinthDataProvider& dataProvider,
                                                                ProjectConfig config, std::function<void()> missing);

}  // namespace plinth::modelhouse
