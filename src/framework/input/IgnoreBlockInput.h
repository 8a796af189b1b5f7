#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline framework {

/// Marks an element of the user interface that lets touches through to the scene, whatever else lies there.
class IgnoreBlockInput : public Component {};

}  // namespace plinth::inline framework
