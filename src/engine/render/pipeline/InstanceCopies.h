#pragma once

#include "engine/render/gl/Gpu.h"

#include <unordered_map>

namespace plinth::inline engine {

class Mesh;

/// A software driver runs a draw's pipeline again for each instance, which for a small mesh costs more than its
/// vertices. So a run of instances of a small rigid mesh that comes again as it was in the frame before is drawn from
/// copies of the mesh in one buffer, each vertex with its instance's placement: the shader reads the same inputs, so
/// the picture is the same to the bit. A run that changes in every frame, as while the camera moves, stays instanced.
class InstanceCopies {
public:
    /// The copies for these instances of a run of `mesh`'s indices, made now if the run came in the last frame too;
    /// null while it is new or does not qualify.
    const GeometryBuffer* Find(const Mesh& mesh, std::size_t firstIndex, std::size_t indexCount,
                               std::span<const Gpu::Instance> instances, Gpu& gpu);
    /// Lets go of the copies that were not drawn since the last call.
    void EndFrame();

    /// What the copies take on the GPU, in bytes.
    std::size_t Bytes() const { return bytes; }

private:
    /// A mesh's version stands for its content.
    struct Source {
        std::uint64_t meshVersion = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;

        bool operator==(const Source&) const = default;
    };
    struct Run {
        Source of;
        /// Empty until it is copied.
        std::vector<Gpu::Instance> instances;
        GeometryBuffer buffer;
        std::size_t bytes = 0;
        bool used = true;
    };

    std::unordered_map<std::uint64_t, Run> runs;
    std::size_t bytes = 0;
};

}  // namespace plinth::inline engine
