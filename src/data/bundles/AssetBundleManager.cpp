/*
 * Fetches bundles by name and keeps them until the session ends. Initialize builds the list of
 * items and FetchData runs them in turn; they call back into CacheRemoteAssetBundles or
 * CacheRemoteAssets, which both go through Download. ValidateData then asks the items about what
 * they got. Ownership lies in loaded: assetBundles holds plain pointers to its bundles, and assets
 * holds objects by bundle name.
 */
#include "data/bundles/AssetBundleManager.h"

#include "data/bundles/AssetBundleResourceCache.h"
#include "engine/Engine.h"
#include "engine/async/Combinators.h"
#include "framework/diagnostics/StopWatch.h"
#include "framework/lifecycle/PlinthDataProvider.h"

#include <algorithm>

namespace plinth::inline data {

AssetBundleManager::AssetBundleManager(const PlinthDataProvider& dataProvider,
                                       std::vector<AssetBundleFetchDescriptor> fetchDescriptors)
    : dataProvider(dataProvider),
      fetchDescriptors(std::move(fetchDescriptors)),
      fetcher(AssetBundleFetcher::Create(dataProvider.BundleSettings())) {}

void AssetBundleManager::Initialize() {
    fetchItems.clear();
    for (const AssetBundleFetchDescriptor& describe : fetchDescriptors)
        std::ranges::move(describe(), std::back_inserter(fetchItems));

    if (const std::string& danjiId = dataProvider.Options().danjiId; !danjiId.empty())
        SwitchComplex(danjiId);
}

void AssetBundleManager::SwitchComplex(const std::string& danjiId) {
    auto& shared = Service<AssetBundleResourceCache>();
    const std::string previous = std::exchange(shared.GlobalDanjiId, danjiId);
    // The shared materials belong to one complex. They stay when the same complex is launched
    // again and go when, say, "12" follows "7".
    if (!previous.empty() && previous != danjiId) {
        shared.DestroyGlobalMaterials();
        GetLogger().WriteDebug("GlobalMaterials Cleaned Up");
    }
    GetLogger().WriteDebug("GlobalDanjiId: " + danjiId);
}

void AssetBundleManager::OnSessionEnd() {
    // The maps refer to what loaded owns, so they are emptied before it.
    assets.clear();
    assetBundles.clear();
    loaded.clear();
    Service<AssetBundleResourceCache>().DestroyGlobalMaterials();
}

Task<bool> AssetBundleManager::FetchData(CancellationToken token) {
    fetchTime = 0;
    // The first failure throws out of the loop, and the items after it are not fetched.
    for (const auto& item : fetchItems)
        co_await item->Fetch(*this, token);
    co_return true;
}

bool AssetBundleManager::ValidateData() {
    return std::ranges::all_of(fetchItems, &FetchItem::Validate);
}

Task<> AssetBundleManager::CacheRemoteAssetBundles(std::vector<std::string> names, CancellationToken token) {
    const auto bundles = co_await Download("CacheRemoteAssetBundles", names, token);
    // Here bundles[i] belongs to names[i]. The plain pointer stays good when loaded grows, since
    // the vector moves the shared pointers and not the bundles. A name fetched twice points at the
    // newer bundle, while the older one stays in loaded.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (bundles[i])
            assetBundles[names[i]] = loaded.emplace_back(bundles[i]).get();
}

Task<TemplateObjects> AssetBundleManager::CacheRemoteAssets(std::vector<std::string> names, CancellationToken token) {
    const auto bundles = co_await Download("CacheRemoteAssets", names, token);
    TemplateObjects objects;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (bundles[i])
            KeepObjects(names[i], bundles[i]);
        // Looked up even when this download gave nothing, so objects kept from an earlier download
        // of the name are still returned.
        if (const auto kept = assets.find(names[i]); kept != assets.end())
            std::ranges::copy(kept->second, std::back_inserter(objects));
    }
    co_return objects;
}

Task<TemplateObjects> AssetBundleManager::GetAssets(std::string name, CancellationToken token) {
    if (dataProvider.BundleSettings().EmbededAssets.contains(name) || assets.contains(name))
        co_return TryGetAssets(name);
    co_return co_await CacheRemoteAssets({name}, token);
}

TemplateObjects AssetBundleManager::TryGetAssets(const std::string& name) {
    // Embedded objects win over downloaded ones and are returned without touching the shared
    // materials.
    const auto& embedded = dataProvider.BundleSettings().EmbededAssets;
    if (const auto shipped = embedded.find(name); shipped != embedded.end())
        return shipped->second;

    const auto kept = assets.find(name);
    if (kept == assets.end())
        return {};

    Service<AssetBundleResourceCache>().CollectMaterialsAndApply(name, kept->second);
    return kept->second;
}

AssetBundle* AssetBundleManager::TryGetAssetBundle(const std::string& name) const {
    const auto kept = assetBundles.find(name);
    return kept == assetBundles.end() ? nullptr : kept->second;
}

Task<std::vector<AssetBundlePtr>> AssetBundleManager::Download(const char* operation, std::vector<std::string> names,
                                                               CancellationToken token) {
    const auto logProgress = [this](const std::string& name, int total, int current, float progress) {
        GetLogger().WriteDebug("{0} {1}/{2} ({3}%)", name, current, total, progress * 100);
    };

    auto span = StopWatch::Start(fmt::format("{}.{}", Name(), operation));
    auto bundles = co_await WithCancellation(fetcher->GetAssetBundles(std::move(names), logProgress), token);
    fetchTime += span.End();
    co_return bundles;
}

void AssetBundleManager::KeepObjects(const std::string& name, AssetBundlePtr bundle) {
    try {
        // The right side is evaluated first, so when LoadObjects throws, the map gains no entry
        // and objects kept earlier stay in place. If there were none, the next GetAssets downloads
        // the bundle again.
        assets[name] = bundle->LoadObjects();
        bundle->ReleaseFiles();
        loaded.push_back(std::move(bundle));
    } catch (const std::exception& error) {
        LogRefusedBundle(name, error);
    }
}

}  // namespace plinth::inline data
