#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline ui {

/// Adds a line of rich text to a list, as a copy of `lineTemplate`, named "Text".
void AddTextLine(SceneObject& list, SceneObject& lineTemplate, std::string_view text);

/// Destroys the list's first lines until no more than `keep` are left.
void TrimTextLines(SceneObject& list, int keep);

}  // namespace plinth::inline ui
