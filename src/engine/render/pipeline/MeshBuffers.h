#pragma once

#include "engine/render/gl/Gpu.h"

namespace plinth::inline engine {

class Mesh;

/// The mesh on the GPU, sent now if it is new or has changed. The buffers live as long as the mesh.
const GeometryBuffer& BuffersOf(const Mesh& mesh, Gpu& gpu);

/// Fills `buffer` with a copy of the vertices that `indices` of a rigid mesh name for each of `placements`, each
/// vertex with its copy's placement as the inputs that would otherwise come from an instance, and the indices of all
/// the copies one after another: a draw of them all shades what instances in those placements would.
void UploadCopies(GeometryBuffer& buffer, const Mesh& mesh, std::span<const std::uint32_t> indices,
                  std::span<const Gpu::Instance> placements, Gpu& gpu);
/// What copies of this many vertices and indices take on the GPU.
std::size_t BytesOfCopies(std::size_t vertices, std::size_t indices);

}  // namespace plinth::inline engine
