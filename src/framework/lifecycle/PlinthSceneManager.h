#pragma once

#include "engine/async/TaskScope.h"
#include "framework/lifecycle/IPlinthSessionEndListener.h"

#include <string>

namespace plinth::inline engine {
class AssetBundle;
}

namespace plinth::inline framework {

/// Adds a scene that came in an asset bundle, while the loading cover stays up for a minimum time.
class PlinthSceneManager final : public IPlinthSessionEndListener {
public:
    struct Settings {
        /// Seconds, counted from the start of the run.
        float minLoadingTime = 5;
    };

    explicit PlinthSceneManager(Settings settings) : settings(settings) {}

    /// Returns at once; `MessageAssetBundleLoadSceneCompleted` follows. When the bundle has no such scene, that is
    /// logged and no message comes.
    void LoadSceneFromAssetBundle(AssetBundle& bundle, std::string sceneName);

    void OnSessionEnd() override { loads.StopAll(); }

private:
    Task<> Load(AssetBundle* bundle, std::string sceneName) const;

    Settings settings;
    TaskScope loads;
};

}  // namespace plinth::inline framework
