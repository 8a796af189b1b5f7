#pragma once

namespace plinth::inline engine {

class GeometryBuffer;
class Gpu;
class Mesh;

/// The mesh on the GPU, sent now if it is new or has changed. The buffers live as long as the mesh.
const GeometryBuffer& BuffersOf(const Mesh& mesh, Gpu& gpu);

}  // namespace plinth::inline engine
