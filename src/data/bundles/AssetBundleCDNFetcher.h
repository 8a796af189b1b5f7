#pragma once

#include "data/bundles/AssetBundleFetcher.h"
#include "framework/lifecycle/PlinthStage.h"

namespace plinth::inline data {

/// Fetches from a stage's CDN, all bundles of a call at once and without progress. A bundle whose version cannot be
/// read is left out and announced with `MessageFailDownloadAssetBundle`.
class AssetBundleCDNFetcher : public AssetBundleFetcher {
public:
    explicit AssetBundleCDNFetcher(const PlinthStage& stage)
        : AssetBundleFetcher(stage.AssetBundleEndPoint + "/assetbundle/android") {}

    Task<std::vector<AssetBundlePtr>> GetAssetBundles(std::vector<std::string> names, ProgressDelegate) const override;

private:
    Task<std::optional<BundleVersion>> TryGetVersion(std::string name) const;
    Task<AssetBundlePtr> GetIfPublished(std::optional<BundleVersion> version) const;
};

}  // namespace plinth::inline data
