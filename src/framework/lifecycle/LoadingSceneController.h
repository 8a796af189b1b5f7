#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "framework/lifecycle/LoadingConfigures.h"

namespace plinth::inline framework {

class LoadingIntroPlayer;
class PlinthFramework;

/// Runs the loading scene: shows the mode's intro, adds the mode scene, begins its framework when that is ready, and
/// unloads the loading scene once the intro has faded.
class LoadingSceneController : public Component {
public:
    void Construct(LoadingConfigures chosen) { configures = std::move(chosen); }

    /// The intro or the mode scene could not be loaded, so no framework is there to offer a way out.
    Event<> failed;

private:
    void Start() override;

    Task<> NextSceneLoading();
    Task<Ref<PlinthFramework>> LoadModeScene();
    void OnLoadingComplete();
    Task<> FadeAndUnload();

    LoadingConfigures configures;
    Ref<LoadingIntroPlayer> intro;
};

}  // namespace plinth::inline framework
