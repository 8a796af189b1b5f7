/*
 * Draws ints and floats from one shared generator, so each call moves on the sequence that the
 * others see.
 */
#include "engine/system/Random.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"

#include <random>

namespace plinth::inline engine::Random {

namespace {

struct Source {
    std::mt19937 generator{Engine::Current().Options().randomSeed.value_or(std::random_device{}())};
};

}  // namespace

int Range(int min, int max) {
    // The distribution includes both ends, hence `max - 1`: Range(0, 3) gives 0, 1 or 2. An empty
    // range draws nothing.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Service<Source>().generator);
}

float Range(float min, float max) {
    return float(min + (double(max) - min) * Service<Source>().generator() / std::mt19937::max());
}

}  // namespace plinth::inline engine::Random
