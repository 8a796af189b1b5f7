#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace plinth::danji {

/// Replaces the objects by one for each parent, material and shadow mode among them, named after its material.
void CombineRenderers(std::span<const Ref<SceneObject>> objects);

}  // namespace plinth::danji
