/*
 * Resolves a bundle name in two steps: GetVersion reads the hash published beside the bundle, and
 * GetAssetBundle opens the bytes for that hash, from the disk cache or else from the server.
 * Opening and storing run on workers. Create picks the subclass that drives these steps. A failed
 * request throws, while a downloaded archive that cannot be opened gives null.
 */
#include "data/bundles/AssetBundleFetcher.h"

#include "data/bundles/AssetBundleCDNFetcher.h"
#include "data/bundles/AssetBundleCustomServerFetcher.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/async/Workers.h"
#include "engine/net/Http.h"
#include "engine/system/Log.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/net/WebRequestException.h"
#include "framework/util/Text.h"

namespace plinth::inline data {
namespace {

constexpr std::size_t VersionDigits = 32;

// A large bundle may take any time, as long as it keeps coming.
constexpr int StallSeconds = 60;

/// Null when it is not there or is damaged.
AssetBundlePtr OpenCached(const BundleDiskCache& cache, const BundleVersion& version) {
    try {
        const std::optional<std::string> zip = cache.Load(version);
        return zip ? std::make_shared<AssetBundle>(*zip) : nullptr;
    } catch (const ArchiveError& error) {
        // Treated as a miss, so GetAssetBundle downloads the bundle again and stores it over the
        // damaged file.
        Log::Warning("The cached bundle {} is damaged: {}", version.name, error.what());
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<AssetBundleFetcher> AssetBundleFetcher::Create(const AssetBundleSettings& settings) {
    // With the endpoint "E", the platform "P" and the name "a/b", the forced fetcher asks for
    // "E/P/a/b.hash" and then for "E/P/a/b".
    if (settings.UseForceEndpoint)
        return std::make_unique<AssetBundleCustomServerFetcher>(settings.TargetPlatform,
                                                                settings.Stage.AssetBundleEndPoint);
    return std::make_unique<AssetBundleCDNFetcher>(settings.Stage);
}

AssetBundleFetcher::AssetBundleFetcher(std::string assetBundleUri)
    : assetBundleUri(std::move(assetBundleUri)), cache(Engine::Current().Options().stateDirectory / "bundles") {}

Task<BundleVersion> AssetBundleFetcher::GetVersion(std::string name) const {
    const HttpResponse response = co_await SendHttp({.url = MakeHashPath(name), .stallSeconds = StallSeconds});
    if (!response.Ok())
        throw WebRequestException(response.status, response.error, response.body);

    // The hash becomes part of the cache key, so letter case and surrounding blanks must not make
    // two keys of one version.
    std::string hash = ToLower(Trim(response.body));
    if (hash.size() != VersionDigits || hash.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw WebRequestException(response.status, MakeHashPath(name) + " holds no version");
    co_return BundleVersion{std::move(name), std::move(hash)};
}

Task<AssetBundlePtr> AssetBundleFetcher::GetAssetBundle(BundleVersion version,
                                                        std::shared_ptr<HttpProgress> progress) const {
    // The job has its own copies of the cache and the version, so the worker thread touches
    // nothing of this coroutine. Null covers both an absent and a damaged entry.
    if (AssetBundlePtr cached = co_await RunOnWorker([cache = cache, version] { return OpenCached(cache, version); }))
        co_return cached;

    const std::string url = MakeAssetBundlePath(version.name);
    HttpResponse response = co_await SendHttp({.url = url, .stallSeconds = StallSeconds, .progress = progress});
    if (!response.Ok())
        throw WebRequestException(response.status,
                                  fmt::format("get assetbundle error {} {}, {}", url, version.hash, response.error));

    try {
        // The archive is opened before it is stored, so bytes that raise ArchiveError do not reach
        // the cache.
        co_return co_await RunOnWorker([cache = cache, version, zip = std::move(response.body)] {
            auto bundle = std::make_shared<AssetBundle>(zip);
            cache.Store(version, zip);
            return bundle;
        });
    } catch (const ArchiveError& error) {
        // Null instead of an exception lets the other bundles of the same call go on.
        LogRefusedBundle(version.name, error);
        co_return nullptr;
    }
}

void LogRefusedBundle(std::string_view name, const std::exception& reason) {
    Log::Error("The bundle {} is refused: {}", name, reason.what());
}

}  // namespace plinth::inline data
