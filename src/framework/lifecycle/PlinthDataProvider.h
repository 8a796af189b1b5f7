#pragma once

#include "engine/scene/Ref.h"
#include "framework/lifecycle/LaunchOptions.h"

#include <map>
#include <string>
#include <vector>

namespace plinth::inline engine {
class SceneObject;
}

namespace plinth::inline framework {

/// Where asset bundles come from.
struct AssetBundleSettings {
    /// Chooses the custom server's layout of paths instead of the CDN's.
    bool UseForceEndpoint = false;
    std::string TargetPlatform = "android";
    PlinthStage Stage;
    /// Templates that ship with the module, by the name of the bundle that they stand in for.
    std::map<std::string, std::vector<Ref<SceneObject>>> EmbededAssets;
};

/// Serves the launch options, and what follows from them, to every scene of a run.
class PlinthDataProvider {
public:
    /// The bundles' stage is always that of the options.
    explicit PlinthDataProvider(LaunchOptions options = {}, AssetBundleSettings bundles = {})
        : bundleSettings(std::move(bundles)) {
        Update(std::move(options));
    }

    const LaunchOptions& Options() const { return options; }
    const PlinthStage& Stage() const { return options.stage; }
    const AssetBundleSettings& BundleSettings() const { return bundleSettings; }

    /// For the standalone launcher, which chooses the options itself. Call it before the loading scene opens.
    void Update(LaunchOptions newOptions) {
        options = std::move(newOptions);
        bundleSettings.Stage = options.stage;
    }

private:
    LaunchOptions options;
    AssetBundleSettings bundleSettings;
};

}  // namespace plinth::inline framework
