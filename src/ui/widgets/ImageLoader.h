#pragma once

#include "engine/canvas/graphics/ImageView.h"

namespace plinth::inline ui {

/// Shows the sprites that ship with the library, outside any screen.
namespace ImageLoader {

/// Shows a sprite of "ui/Sprites.json", which is loaded once; nothing when it has no such sprite.
void SetImage(std::string_view name, ImageView& image);

}  // namespace ImageLoader

}  // namespace plinth::inline ui
