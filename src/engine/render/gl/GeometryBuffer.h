#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace plinth::inline engine {

/// Where a shader input lies in a vertex.
struct VertexAttribute {
    enum class Type { Float, NormalizedByte };

    unsigned location = 0;
    int components = 0;
    std::size_t offset = 0;
    Type type = Type::Float;
};

/// Vertices and triangle indices on the GPU, filled by `Gpu::Upload`.
class GeometryBuffer {
public:
    /// False until it is filled, and again after the engine that it was filled for has gone.
    explicit operator bool() const { return bool(vertexArray); }

private:
    friend class Gpu;

    GlObject vertexArray;
    GlObject vertices;
    GlObject indices;
};

}  // namespace plinth::inline engine
