/*
 * Connects the items of a mode's fetch list to the manager's two ways of keeping a bundle, and
 * checks ids that become part of bundle names.
 */
#include "data/bundles/FetchItem.h"

#include "data/bundles/AssetBundleManager.h"
#include "framework/util/PathSegment.h"

namespace plinth::inline data {

Task<> AssetBundleFetchItem::Fetch(AssetBundleManager& manager, CancellationToken token) {
    return manager.CacheRemoteAssetBundles({assetBundleName}, token);
}

Task<> SceneObjectFetchItem::Fetch(AssetBundleManager& manager, CancellationToken token) {
    objects = co_await manager.CacheRemoteAssets({assetBundleName}, token);
}

std::string BundleNameSegment(std::string_view id) {
    // An id passes if encoding leaves it unchanged, so one with a character that needs encoding is
    // refused.
    if (id.empty() || EncodePathSegment(id) != id)
        throw std::invalid_argument(fmt::format("\"{}\" cannot be part of a bundle's name", id));
    return std::string(id);
}

}  // namespace plinth::inline data
