#pragma once

#include "engine/animation/AnimationClip.h"

namespace plinth::inline engine {

class SceneObject;

/// Both throw `MissingReference` when the object lacks the component that has the property.
Vec4 GetAnimatedValue(SceneObject& object, AnimatedProperty property);
void SetAnimatedValue(SceneObject& object, AnimatedProperty property, Vec4 value);

}  // namespace plinth::inline engine
