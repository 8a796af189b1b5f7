#pragma once

#include "sample/model/Complex.h"
#include "tools/packer/Packer.h"

namespace plinth::sample {

/// The complex's own terrain tile and, when it has them, the near and far ones.
tools::PackedBundle PackTerrain(const Complex& complex);

}  // namespace plinth::sample
