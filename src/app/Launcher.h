#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/lifecycle/LaunchOptions.h"
#include "framework/lifecycle/LoadingConfigures.h"

#include <vector>

namespace plinth::danji {
class StandaloneUI;
}

namespace plinth::app {

/// The first scene's component: greets the host and opens the loading scene for the launch mode. Without a mode it
/// shows the standalone launcher, where one is chosen.
class Launcher : public Component {
public:
    void Describe(Fields& fields) override;

    /// A mode that has no configuration ends in a notice, whose button leaves the module.
    void LoadLoadingScene(PlinthMode mode);

private:
    void Start() override;

    std::vector<LoadingConfigures> loadingConfigures;
    Ref<danji::StandaloneUI> standaloneUITemplate;
};

}  // namespace plinth::app
