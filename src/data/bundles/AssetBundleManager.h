#pragma once

#include "data/bundles/AssetBundleFetcher.h"
#include "data/bundles/FetchItem.h"
#include "framework/lifecycle/IDataFetcher.h"
#include "framework/lifecycle/IManager.h"
#include "framework/lifecycle/IPlinthSessionEndListener.h"

#include <unordered_map>

namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::inline data {

/// Owns the bundles of a session, and fetches those that the mode needs before it begins. After `OnSessionEnd`, which
/// destroys every template it has handed out, it may be initialised again.
class AssetBundleManager : public IManager, public IDataFetcher, public IPlinthSessionEndListener {
public:
    AssetBundleManager(const PlinthDataProvider& dataProvider,
                       std::vector<AssetBundleFetchDescriptor> fetchDescriptors);

    void Initialize() override;
    void OnSessionEnd() override;

    std::string Name() const override { return "AssetBundleManager"; }
    float FetchTime() const override { return fetchTime; }
    Task<bool> FetchData(CancellationToken token) override;
    bool ValidateData() override;
    Task<bool> ProcessData() override { co_return true; }

    // A bundle that is not published, or is refused, is left out. A failed download fails the task.

    /// Downloads bundles and keeps them whole.
    Task<> CacheRemoteAssetBundles(std::vector<std::string> names, CancellationToken token);
    /// Downloads bundles and keeps their objects, which it gives in the order of the names.
    Task<TemplateObjects> CacheRemoteAssets(std::vector<std::string> names, CancellationToken token);
    /// A bundle's objects, downloaded unless they are embedded or kept already.
    Task<TemplateObjects> GetAssets(std::string name, CancellationToken token);

    /// A bundle's embedded objects, or else those kept, drawing with the shared materials. Never downloads.
    TemplateObjects TryGetAssets(const std::string& name);
    /// Null unless the bundle is kept whole.
    AssetBundle* TryGetAssetBundle(const std::string& name) const;

private:
    Task<std::vector<AssetBundlePtr>> Download(const char* operation, std::vector<std::string> names,
                                               CancellationToken token);
    void KeepObjects(const std::string& name, AssetBundlePtr bundle);
    void SwitchComplex(const std::string& danjiId);

    const PlinthDataProvider& dataProvider;
    std::vector<AssetBundleFetchDescriptor> fetchDescriptors;
    std::unique_ptr<AssetBundleFetcher> fetcher;
    FetchItems fetchItems;
    float fetchTime = 0;

    /// Also those that a later download has replaced, whose templates may still be in use.
    std::vector<AssetBundlePtr> loaded;
    std::unordered_map<std::string, AssetBundle*> assetBundles;
    std::unordered_map<std::string, TemplateObjects> assets;
};

}  // namespace plinth::inline data
