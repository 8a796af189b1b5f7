#pragma once

#include "data/bundles/AssetBundleFetcher.h"

namespace plinth::inline data {

/// Fetches from a forced endpoint, one bundle after another, reporting progress each frame. Any failure fails the call.
class AssetBundleCustomServerFetcher : public AssetBundleFetcher {
public:
    AssetBundleCustomServerFetcher(const std::string& targetPlatform, const std::string& endpoint)
        : AssetBundleFetcher(endpoint + "/" + targetPlatform) {}

    Task<std::vector<AssetBundlePtr>> GetAssetBundles(std::vector<std::string> names,
                                                      ProgressDelegate progressReporter) const override;
};

}  // namespace plinth::inline data
