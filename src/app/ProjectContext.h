#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Scenes.h"
#include "framework/lifecycle/LoadingConfigures.h"
#include "framework/lifecycle/PlinthDataProvider.h"

namespace plinth::inline framework {
struct MessageHandler;
}

namespace plinth::app {

/// What all scenes of a run share. Use `Service<ProjectContext>()`; making it reads the launch options.
class ProjectContext : public Tracked {
public:
    ProjectContext();

    PlinthDataProvider dataProvider;
    /// Chosen by the launcher, for the loading scene.
    LoadingConfigures loading;
    /// The mode scene's load, asked for by the launcher with the loading scene's, until the loading scene takes it.
    std::optional<Task<Ref<Scene>>> modeScene;

private:
    void OnHostMessage(const MessageHandler& message);
};

}  // namespace plinth::app
