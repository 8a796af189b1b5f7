#include "engine/render/pipeline/InstanceCopies.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/pipeline/MeshBuffers.h"

#include <bit>
#include <cstring>

namespace plinth::inline engine {
namespace {

// Below this many instances the driver's own cost for each is too small to matter, and above this many vertices a
// mesh's shading outweighs it.
constexpr std::size_t FewestInstances = 4, MostVertices = 256;
// What all copies may take together: on a software driver that is the process's own memory.
constexpr std::size_t MostBytes = std::size_t(16) << 20;

void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 29;
}

std::uint64_t HashOf(const Mesh& mesh, std::size_t firstIndex, std::size_t indexCount,
                     std::span<const Gpu::Instance> instances) {
    std::uint64_t hash = mesh.Version();
    Mix(hash, std::uint64_t(firstIndex) << 32 | indexCount);
    for (const Gpu::Instance& instance : instances) {
        for (const Vec4& row : instance) {
            Mix(hash, std::uint64_t(std::bit_cast<std::uint32_t>(row.x)) << 32 | std::bit_cast<std::uint32_t>(row.y));
            Mix(hash, std::uint64_t(std::bit_cast<std::uint32_t>(row.z)) << 32 | std::bit_cast<std::uint32_t>(row.w));
        }
    }
    return hash;
}

bool SameBits(std::span<const Gpu::Instance> a, std::span<const Gpu::Instance> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace

const GeometryBuffer* InstanceCopies::Find(const Mesh& mesh, std::size_t firstIndex, std::size_t indexCount,
                                           std::span<const Gpu::Instance> instances, Gpu& gpu) {
    if (!gpu.IsSoftware() || instances.size() < FewestInstances || mesh.VertexCount() > MostVertices ||
        !mesh.Weights().empty())
        return nullptr;

    const auto [place, isNew] = runs.try_emplace(HashOf(mesh, firstIndex, indexCount, instances));
    Run& run = place->second;
    run.used = true;
    if (isNew)
        return nullptr;

    if (!run.instances.empty() && run.buffer)
        return run.of == Source{mesh.Version(), firstIndex, indexCount} && SameBits(run.instances, instances)
                   ? &run.buffer
                   : nullptr;

    // The mesh is rigid and small, so its whole count of vertices is near enough what a copy takes.
    const std::size_t needed = BytesOfCopies(mesh.VertexCount(), indexCount) * instances.size();
    if (bytes - run.bytes + needed > MostBytes)
        return nullptr;

    const std::span<const std::uint32_t> indices(mesh.Triangles().data() + firstIndex, indexCount);
    UploadCopies(run.buffer, mesh, indices, instances, gpu);
    run.instances.assign(instances.begin(), instances.end());
    run.of = {mesh.Version(), firstIndex, indexCount};
    bytes += needed - std::exchange(run.bytes, needed);
    return &run.buffer;
}

void InstanceCopies::EndFrame() {
    for (auto place = runs.begin(); place != runs.end();) {
        if (std::exchange(place->second.used, false)) {
            ++place;
        } else {
            bytes -= place->second.bytes;
            place = runs.erase(place);
        }
    }
}

}  // namespace plinth::inline engine
