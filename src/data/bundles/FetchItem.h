#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/async/Cancellation.h"

#include <functional>

namespace plinth::inline data {

class AssetBundleManager;

/// A bundle that a mode needs before its scene begins.
class FetchItem {
public:
    explicit FetchItem(std::string assetBundleName) : assetBundleName(std::move(assetBundleName)) {}
    virtual ~FetchItem() = default;

    virtual Task<> Fetch(AssetBundleManager& manager, CancellationToken token) = 0;
    virtual bool Validate() const { return true; }

    const std::string assetBundleName;
};

/// Keeps the whole bundle, so that its scene can be loaded.
class AssetBundleFetchItem : public FetchItem {
public:
    using FetchItem::FetchItem;

    Task<> Fetch(AssetBundleManager& manager, CancellationToken token) override;
};

/// Keeps the bundle's objects.
class SceneObjectFetchItem : public FetchItem {
public:
    /// It is given no objects when the bundle could not be had.
    using Validator = std::function<bool(const FetchItem&, const TemplateObjects&)>;

    explicit SceneObjectFetchItem(std::string assetBundleName, Validator validator = {})
        : FetchItem(std::move(assetBundleName)), validator(std::move(validator)) {}

    Task<> Fetch(AssetBundleManager& manager, CancellationToken token) override;
    bool Validate() const override { return !validator || validator(*this, objects); }

private:
    Validator validator;
    TemplateObjects objects;
};

using FetchItems = std::vector<std::unique_ptr<FetchItem>>;

/// Lists the bundles of a mode; it is asked at each start-up.
using AssetBundleFetchDescriptor = std::function<FetchItems()>;

/// Returns an id from outside that is to be part of a bundle's name. Throws `std::invalid_argument` unless it is one
/// plain path segment.
std::string BundleNameSegment(std::string_view id);

}  // namespace plinth::inline data
