#pragma once

#include "engine/assets/Image.h"
#include "sample/model/Complex.h"

namespace plinth::sample {

/// The ground mask over `grounds.MaskArea()`.
Image DrawMask(const Grounds& grounds, int width);

/// A complex and its town from above, for a terrain tile that reaches `radius` from the centre.
Image DrawMap(const Complex& complex, float radius, int width);

}  // namespace plinth::sample
