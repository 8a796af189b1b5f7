#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/lifecycle/LoadingConfigures.h"

namespace plinth::inline framework {

class LoadingIntroPlayer;
class PlinthFramework;

/// Runs the loading scene: shows the mode's intro, adds the mode scene, begins its framework when that is ready, and
/// unloads the loading scene once the intro has faded.
class LoadingSceneController : public Component {
public:
    /// `modeScene` is the mode scene's load when it was asked for beside this scene's, so that both come in one frame;
    /// without it, the controller asks for it as it starts.
    void Construct(LoadingConfigures chosen, std::optional<Task<Ref<Scene>>> modeScene = {}) {
        configures = std::move(chosen);
        startedLoad = std::move(modeScene);
    }

    /// The intro or the mode scene could not be loaded, so no framework is there to offer a way out.
    Event<> failed;

private:
    void Start() override;

    Task<> NextSceneLoading();
    Task<Ref<PlinthFramework>> LoadModeScene();
    void DropStartedLoad();
    void OnLoadingComplete();
    Task<> FadeAndUnload();

    LoadingConfigures configures;
    std::optional<Task<Ref<Scene>>> startedLoad;
    Ref<LoadingIntroPlayer> intro;
};

}  // namespace plinth::inline framework
