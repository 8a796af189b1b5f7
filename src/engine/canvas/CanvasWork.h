#pragma once

#include <cstdint>

namespace plinth::inline engine {

/// Counts the costly steps that canvases have taken since the engine was made; a service.
struct CanvasWork {
    std::uint64_t layouts = 0, shapings = 0, meshes = 0;

    bool operator==(const CanvasWork&) const = default;
};

}  // namespace plinth::inline engine
