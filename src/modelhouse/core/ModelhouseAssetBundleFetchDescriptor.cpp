/*
 * Builds the fetch list for the model house: one item that caches the bundle and later reports
 * whether it is there. The id is checked when the list is made, and the item carries the result,
 * so a bad id still yields an item whose validation fails.
 */
#include "modelhouse/core/ModelhouseAssetBundleFetchDescriptor.h"

#include "data/bundles/AssetBundleManager.h"
#include "framework/lifecycle/PlinthDataProvider.h"

namespace plinth::modelhouse {

namespace {

class ModelhouseSceneFetchItem final : public FetchItem {
public:
    ModelhouseSceneFetchItem(std::string name, bool safe, std::function<void()> missing)
        : FetchItem(std::move(name)), safe(safe), missing(std::move(missing)) {}

    Task<> Fetch(AssetBundleManager& manager, CancellationToken token) override {
        fetchedBy = &manager;
        if (safe)
            co_await manager.CacheRemoteAssetBundles({assetBundleName}, token);
        else
            Logger("ModelhouseAssetBundle").WriteWarning("Not fetched: \"{}\" is not a model house", assetBundleName);
    }

    // Needs `Fetch` to have run, since that sets `fetchedBy`; before it, this returns false. Each
    // failing call runs `missing` again.
    bool Validate() const override {
        const bool kept = safe && fetchedBy && fetchedBy->TryGetAssetBundle(assetBundleName);
        if (!kept && missing)
            missing();
        return kept;
    }

private:
    const bool safe;
    std::function<void()> missing;
    AssetBundleManager* fetchedBy = nullptr;
};

}  // namespace

std::string ModelhouseBundleName(const ProjectConfig& config, std::string_view modelhouseId) {
    return config.Version + "/modelhouse/" + std::string(modelhouseId);
}

AssetBundleFetchDescriptor ModelhouseAssetBundleFetchDescriptor(const PlinthDataProvider& dataProvider,
                                                                ProjectConfig config, std::function<void()> missing) {
    // The provider is captured by reference and must outlive the descriptor; the id is read at
    // each call, while the config is a copy fixed now.
    return [&dataProvider, config = std::move(config), missing = std::move(missing)] {
        const std::string& id = dataProvider.Options().modelhouseId;
        bool safe = true;
        try {
            // Called only for its exception; the returned value is not needed.
            BundleNameSegment(id);
        } catch (const std::invalid_argument&) {
            safe = false;
        }
        FetchItems items;
        items.push_back(std::make_unique<ModelhouseSceneFetchItem>(ModelhouseBundleName(config, id), safe, missing));
        return items;
    };
}

}  // namespace plinth::modelhouse
