#pragma once

#include "engine/scene/Scenes.h"

namespace plinth::app {

/// Makes the services of the complex scene and hands them to its components.
std::unique_ptr<SceneContext> InstallDanjiScene(Scene& scene);

}  // namespace plinth::app
