#pragma once

#include "engine/canvas/graphics/ImageView.h"

namespace plinth::inline ui {

/// Shows the pictures that ship with the library.
namespace ImageLoader {

/// Shows "ui/textures/<name>.png", which is decoded once; nothing when there is no such picture.
void SetImage(const std::string& name, ImageView& image);

}  // namespace ImageLoader

}  // namespace plinth::inline ui
