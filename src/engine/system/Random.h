#pragma once

namespace plinth::inline engine::Random {

// The engine's one random source, seeded by its options. Main thread only.

/// In [min, max); `min` when the range is empty.
int Range(int min, int max);
/// In [min, max].
float Range(float min, float max);

}  // namespace plinth::inline engine::Random
