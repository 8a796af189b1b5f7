/*
 * Looks up the published versions of the named bundles together, then opens the bundles one at a
 * time in the order of the names. While one is being opened, a second coroutine passes its
 * progress to the delegate every frame.
 */
#include "data/bundles/AssetBundleCustomServerFetcher.h"

#include "engine/async/Combinators.h"

namespace plinth::inline data {
namespace {

Task<> EveryFrame(std::function<void()> action) {
    for (;;) {
        action();
        co_await NextFrame();
    }
}

}  // namespace

Task<std::vector<AssetBundlePtr>>
AssetBundleCustomServerFetcher::GetAssetBundles(std::vector<std::string> names,
                                                ProgressDelegate progressReporter) const {
    std::vector<Task<BundleVersion>> lookups;
    for (const std::string& name : names) {
        logger.WriteDebug("Get Hash " + MakeHashPath(name));
        lookups.push_back(GetVersion(name));
    }
    const auto versions = co_await WhenAll(std::move(lookups));

    std::vector<AssetBundlePtr> bundles;
    for (const BundleVersion& version : versions) {
        const auto progress = std::make_shared<HttpProgress>(0.f);
        // EveryFrame has no end of its own, so the reports stop when this task is destroyed at the
        // close of the iteration. It is declared after progress and so goes first.
        const Task<> reporting =
            EveryFrame([&] { progressReporter(version.name, int(versions.size()), int(bundles.size()), *progress); });
        bundles.push_back(co_await GetAssetBundle(version, progress));
    }
    co_return bundles;
}

}  // namespace plinth::inline data
