#pragma once

#include "engine/assets/Json.h"

#include <random>

namespace plinth::fuzz {

/// Changes JSON so that it stays JSON, which changing its bytes hardly ever does.
class JsonMutator {
public:
    explicit JsonMutator(unsigned seed) : random(seed) {}

    void Mutate(Json& root);
    /// Merges some part of `donor` into some part of `root`, or puts it in its place.
    void Graft(Json& root, Json& donor);

    std::size_t Below(std::size_t count) { return random() % count; }

private:
    template <class Container>
    auto& Any(Container& container) {
        return *std::next(container.begin(), std::ptrdiff_t(Below(container.size())));
    }
    Json OddValue();
    Json NearNumber(const Json& number);
    std::string NearText(const std::string& text);
    void MutateContainer(Json& container);

    std::minstd_rand random;
};

}  // namespace plinth::fuzz
