#pragma once

#include "framework/lifecycle/LaunchOptions.h"

#include <string>

namespace plinth::inline framework {

/// Where asset bundles come from.
struct AssetBundleSettings {
    /// Chooses the custom server's layout of paths instead of the CDN's.
    bool UseForceEndpoint = false;
    std::string TargetPlatform = "android";
    PlinthStage Stage;
};

/// Serves the launch options, and what follows from them, to every scene of a run.
class PlinthDataProvider {
public:
    explicit PlinthDataProvider(LaunchOptions options = {}) { Update(std::move(options)); }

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
