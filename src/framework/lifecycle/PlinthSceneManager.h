#pragma once

#include "engine/async/TaskScope.h"
#include "framework/lifecycle/IPlinthSessionEndListener.h"

#include <string>

namespace plinth::inline framework {

/// Adds a scene that came in an asset bundle, while the loading cover stays up for a minimum time.
class PlinthSceneManager final : public IPlinthSessionEndListener {
public:
    struct Settings {
        /// Seconds, counted from the start of the run.
        float minLoadingTime = 5;
    };

    explicit PlinthSceneManager(Settings settings) : settings(settings) {}

    /// Returns at once; `MessageAssetBundleLoadSceneCompleted` follows. The bundle must be loaded, or the failure is
    /// logged and no message comes.
    void LoadSceneFromAssetBundle(std::string sceneName);

    void OnSessionEnd() override { loads.StopAll(); }

private:
    Task<> Load(std::string sceneName) const;

    Settings settings;
    TaskScope loads;
};

}  // namespace plinth::inline framework
