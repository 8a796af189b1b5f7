#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace plinth::inline engine {
class SceneObject;
}

namespace plinth::host {

// What a person would see on the running engine's screen. Places are pixels from the bottom left.

/// Without markup, in drawing order. The texts of web pages are not among them.
std::vector<std::string> TextsOnScreen();
/// Where a finger would reach that text, if anywhere. A text that equals `text` is preferred to one that contains it.
std::optional<Vec2> PlaceOfText(std::string_view text);
/// Where a finger would reach that object, if anywhere.
std::optional<Vec2> PlaceOf(SceneObject& object);
/// Where a finger would reach an object of that name, or whose path ends in it.
std::optional<Vec2> PlaceOfObject(std::string_view name);

}  // namespace plinth::host
