#pragma once

#include "engine/async/TaskScope.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scenes.h"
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

    /// `install` makes the services of each scene that this loads and constructs its components, before their hooks.
    explicit PlinthSceneManager(Settings settings, decltype(SceneDefinition::install) install = {})
        : settings(settings), install(std::move(install)) {}

    /// Returns at once; `MessageAssetBundleLoadSceneCompleted` follows. When the bundle has no such scene, or the scene
    /// cannot be installed, that is logged, `failed` is raised, and no message comes.
    void LoadSceneFromAssetBundle(AssetBundle& bundle, std::string sceneName);

    /// The scene's name and the reason.
    Event<std::string, std::string> failed;

    void OnSessionEnd() override { loads.StopAll(); }

private:
    Task<> Load(AssetBundle* bundle, std::string sceneName) const;

    Task<> LoadOrReport(AssetBundle* bundle, std::string sceneName);

    Settings settings;
    decltype(SceneDefinition::install) install;
    TaskScope loads;
};

}  // namespace plinth::inline framework
