#pragma once

#include "data/bundles/BundleDiskCache.h"
#include "engine/assets/AssetBundle.h"
#include "engine/async/Task.h"
#include "engine/net/HttpMessage.h"
#include "framework/diagnostics/Logger.h"

#include <functional>

namespace plinth::inline framework {
struct AssetBundleSettings;
}

namespace plinth::inline data {

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

/// Turns bundle names into open bundles of the version that the server publishes, from disk where it can.
class AssetBundleFetcher {
public:
    using ProgressDelegate = std::function<void(const std::string& name, int total, int current, float progress)>;

    static std::unique_ptr<AssetBundleFetcher> Create(const AssetBundleSettings& settings);
    virtual ~AssetBundleFetcher() = default;

    /// One for each name; null where there is none to be had or it was refused. A failed download fails the task with
    /// `WebRequestException`. The fetcher must outlive the task.
    virtual Task<std::vector<AssetBundlePtr>> GetAssetBundles(std::vector<std::string> names,
                                                              ProgressDelegate progressReporter) const = 0;

protected:
    explicit AssetBundleFetcher(std::string assetBundleUri);

    std::string MakeAssetBundlePath(const std::string& name) const { return assetBundleUri + "/" + name; }
    std::string MakeHashPath(const std::string& name) const { return MakeAssetBundlePath(name) + ".hash"; }

    /// Fails with `WebRequestException`, also when the file holds no version.
    Task<BundleVersion> GetVersion(std::string name) const;
    Task<AssetBundlePtr> GetAssetBundle(BundleVersion version, std::shared_ptr<HttpProgress> progress = {}) const;

    const Logger logger{"AssetBundleFetcher"};

private:
    std::string assetBundleUri;
    BundleDiskCache cache;
};

/// Logs why a bundle is not used.
void LogRefusedBundle(std::string_view name, const std::exception& reason);

}  // namespace plinth::inline data
