/*
 * Fetches bundles in two rounds: all versions are looked up together, and once every lookup has
 * ended the downloads start together. A failed lookup turns into an empty version and then into a
 * null bundle, so callers must check the entries.
 */
#include "data/bundles/AssetBundleCDNFetcher.h"

#include "data/bundles/MessageFailDownloadAssetBundle.h"
#include "engine/async/Combinators.h"

namespace plinth::inline data {

Task<std::vector<AssetBundlePtr>> AssetBundleCDNFetcher::GetAssetBundles(std::vector<std::string> names,
                                                                         ProgressDelegate) const {
    std::vector<Task<std::optional<BundleVersion>>> lookups;
    lookups.reserve(names.size());
    for (const std::string& name : names)
        lookups.push_back(TryGetVersion(name));
    const auto versions = co_await WhenAll(std::move(lookups));
    logger.WriteDebug("Total : {0}", versions.size());

    std::vector<Task<AssetBundlePtr>> downloads;
    downloads.reserve(versions.size());
    for (const auto& version : versions)
        downloads.push_back(GetIfPublished(version));
    co_return co_await WhenAll(std::move(downloads));
}

// The name is taken by value, as it is still needed after the wait, when a caller's string might
// be gone.
Task<std::optional<BundleVersion>> AssetBundleCDNFetcher::TryGetVersion(std::string name) const {
    try {
        // Awaiting inside the try is what lets the handler see a failed request; other exceptions
        // pass through.
        co_return co_await GetVersion(name);
    } catch (const WebRequestException& error) {
        logger.WriteWarning("Failed to download " + name);
        Dispatcher::Get<MessageFailDownloadAssetBundle>().Dispatch(name, error);
        co_return std::nullopt;
    }
}

Task<AssetBundlePtr> AssetBundleCDNFetcher::GetIfPublished(std::optional<BundleVersion> version) const {
    if (!version)
        co_return nullptr;
    co_return co_await GetAssetBundle(*version);
}

}  // namespace plinth::inline data
