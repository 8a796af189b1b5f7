#pragma once

#include "engine/assets/Image.h"

namespace plinth::sample {

// Illustrations that stand for photographs. Each number gives its own colours.

Image DrawLivingRoom(int number);
Image DrawPortrait(int number);

}  // namespace plinth::sample
