/*
 * Turns meshes into interleaved vertex buffers on the GPU. BuffersOf keeps one buffer in the
 * mesh's own cache and fills it again when the mesh's version changes, in a wider layout for
 * skinned meshes. UploadCopies instead writes a rigid mesh once per placement into a buffer that
 * the caller owns. All layouts share the first four attribute locations.
 */
#include "engine/render/pipeline/MeshBuffers.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/gl/Gpu.h"

#include <glm/packing.hpp>

namespace plinth::inline engine {
namespace {

// The defaults stand in for streams that a mesh lacks: normals point up and the color is zero.
struct Vertex {
    Vec3 position;
    Vec3 normal = axis::Up;
    Vec2 uv;
    std::uint32_t color = 0;
};

constexpr VertexAttribute Layout[] = {
    {0, 3, offsetof(Vertex, position)},
    {1, 3, offsetof(Vertex, normal)},
    {2, 2, offsetof(Vertex, uv)},
    {3, 4, offsetof(Vertex, color), VertexAttribute::Type::NormalizedByte},
};

/// What a skinned mesh adds: the joints as floats, which every GPU can read as they are.
struct SkinnedVertex : Vertex {
    Vec4 joints{0};
    Vec4 weights{0};
};

// Locations 4 to 6 are left out because an instance's three rows take them; see PlacedLayout.
constexpr VertexAttribute SkinnedLayout[] = {
    {0, 3, offsetof(SkinnedVertex, position)},
    {1, 3, offsetof(SkinnedVertex, normal)},
    {2, 2, offsetof(SkinnedVertex, uv)},
    {3, 4, offsetof(SkinnedVertex, color), VertexAttribute::Type::NormalizedByte},
    {7, 4, offsetof(SkinnedVertex, joints)},
    {8, 4, offsetof(SkinnedVertex, weights)},
};

/// A vertex of a copy, with the placement of the instance that it stands for.
struct PlacedVertex {
    Vertex vertex;
    Gpu::Instance rows;
};

constexpr VertexAttribute PlacedLayout[] = {
    {0, 3, offsetof(PlacedVertex, vertex) + offsetof(Vertex, position)},
    {1, 3, offsetof(PlacedVertex, vertex) + offsetof(Vertex, normal)},
    {2, 2, offsetof(PlacedVertex, vertex) + offsetof(Vertex, uv)},
    {3, 4, offsetof(PlacedVertex, vertex) + offsetof(Vertex, color), VertexAttribute::Type::NormalizedByte},
    {4, 4, offsetof(PlacedVertex, rows)},
    {5, 4, offsetof(PlacedVertex, rows) + sizeof(Vec4)},
    {6, 4, offsetof(PlacedVertex, rows) + 2 * sizeof(Vec4)},
};

// `version` is the mesh version that `buffer` was filled from.
struct MeshBuffers : MeshCache {
    GeometryBuffer buffer;
    std::uint64_t version = 0;
};

/// Of the vertices from `first` on, `count` of them.
std::vector<Vertex> Interleave(const Mesh& mesh, std::size_t first, std::size_t count) {
    std::vector<Vertex> vertices(count);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::size_t from = first + i;
        vertices[i].position = mesh.Positions()[from];
        if (!mesh.Normals().empty())
            vertices[i].normal = mesh.Normals()[from];
        if (!mesh.Uvs().empty())
            vertices[i].uv = mesh.Uvs()[from];
        if (!mesh.Colors().empty()) {
            const Color color = mesh.Colors()[from];
            // Four bytes with red in the lowest, which the layout reads back as four values from 0
            // to 1.
            vertices[i].color = glm::packUnorm4x8({color.r, color.g, color.b, color.a});
        }
    }
    return vertices;
}

std::vector<Vertex> Interleave(const Mesh& mesh) {
    return Interleave(mesh, 0, mesh.VertexCount());
}

}  // namespace

const GeometryBuffer& BuffersOf(const Mesh& mesh, Gpu& gpu) {
    MeshBuffers& cache = mesh.Cache<MeshBuffers>();
    if (!cache.buffer || cache.version != mesh.Version()) {
        if (mesh.Weights().empty()) {
            gpu.Upload(cache.buffer, Layout, Interleave(mesh), mesh.Triangles());
        } else {
            // Weights run parallel to the vertices, so the rigid part is built first and each
            // vertex then gets its joints by the same index.
            const std::vector<Vertex> rigid = Interleave(mesh);
            std::vector<SkinnedVertex> vertices(rigid.size());
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                const JointWeights& bound = mesh.Weights()[i];
                vertices[i] = {rigid[i], Vec4(bound.joints[0], bound.joints[1], bound.joints[2], bound.joints[3]),
                               bound.weights};
            }
            gpu.Upload(cache.buffer, SkinnedLayout, vertices, mesh.Triangles());
        }
        // Noted only after the upload, so that the next call finds the buffer current and sends
        // nothing.
        cache.version = mesh.Version();
    }
    return cache.buffer;
}

void UploadCopies(GeometryBuffer& buffer, const Mesh& mesh, std::span<const std::uint32_t> indices,
                  std::span<const Gpu::Instance> placements, Gpu& gpu) {
    // There must be at least one index, as minmax has no answer for an empty range. Vertices
    // between the lowest and highest index are copied even if no index names them.
    const auto [low, high] = std::ranges::minmax(indices);
    const std::vector<Vertex> named = Interleave(mesh, low, high + 1 - low);
    std::vector<PlacedVertex> vertices;
    vertices.reserve(named.size() * placements.size());
    Indices copies;
    copies.reserve(indices.size() * placements.size());
    for (const Gpu::Instance& placement : placements) {
        // Unsigned wrap-around is intended here. With indices from 10 to 13, the first copy's
        // offset is -10 modulo 2^32, so index 12 becomes 2; the second starts at vertex 4 with
        // offset -6, and 12 becomes 6.
        const auto offset = std::uint32_t(vertices.size()) - low;
        for (const Vertex& vertex : named)
            vertices.push_back({vertex, placement});
        for (const std::uint32_t index : indices)
            copies.push_back(index + offset);
    }
    gpu.Upload(buffer, PlacedLayout, vertices, copies);
}

// Given a mesh's whole vertex count, this is an upper bound, since UploadCopies sends just the
// span that the indices use.
std::size_t BytesOfCopies(std::size_t vertices, std::size_t indices) {
    return vertices * sizeof(PlacedVertex) + indices * sizeof(std::uint32_t);
}

}  // namespace plinth::inline engine
