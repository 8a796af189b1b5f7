#pragma once

#include "engine/assets/Image.h"

namespace plinth::sample {

// Illustrations that stand for photographs. Each number gives its own colours.

/// A square of `side` pixels.
Image DrawLivingRoom(int number, int side);
Image DrawPortrait(int number);

}  // namespace plinth::sample
