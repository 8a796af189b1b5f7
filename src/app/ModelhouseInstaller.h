#pragma once

#include "engine/scene/Scenes.h"

namespace plinth::app {

/// Makes the services of the model house's loader scene, the model-house manager last, and hands them to its
/// components.
std::unique_ptr<SceneContext> InstallModelhouseScene(Scene& scene);

}  // namespace plinth::app
