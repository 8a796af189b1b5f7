#include "engine/render/pipeline/MeshBuffers.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/gl/Gpu.h"

#include <glm/packing.hpp>

namespace plinth::inline engine {
namespace {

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

constexpr VertexAttribute SkinnedLayout[] = {
    {0, 3, offsetof(SkinnedVertex, position)},
    {1, 3, offsetof(SkinnedVertex, normal)},
    {2, 2, offsetof(SkinnedVertex, uv)},
    {3, 4, offsetof(SkinnedVertex, color), VertexAttribute::Type::NormalizedByte},
    {7, 4, offsetof(SkinnedVertex, joints)},
    {8, 4, offsetof(SkinnedVertex, weights)},
};

struct MeshBuffers : MeshCache {
    GeometryBuffer buffer;
    std::uint64_t version = 0;
};

std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.VertexCount());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.Positions()[i];
        if (!mesh.Normals().empty())
            vertices[i].normal = mesh.Normals()[i];
        if (!mesh.Uvs().empty())
            vertices[i].uv = mesh.Uvs()[i];
        if (!mesh.Colors().empty()) {
            const Color color = mesh.Colors()[i];
            vertices[i].color = glm::packUnorm4x8({color.r, color.g, color.b, color.a});
        }
    }
    return vertices;
}

}  // namespace

const GeometryBuffer& BuffersOf(const Mesh& mesh, Gpu& gpu) {
    MeshBuffers& cache = mesh.Cache<MeshBuffers>();
    if (!cache.buffer || cache.version != mesh.Version()) {
        if (mesh.Weights().empty()) {
            gpu.Upload(cache.buffer, Layout, Interleave(mesh), mesh.Triangles());
        } else {
            const std::vector<Vertex> rigid = Interleave(mesh);
            std::vector<SkinnedVertex> vertices(rigid.size());
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                const JointWeights& bound = mesh.Weights()[i];
                vertices[i] = {rigid[i], Vec4(bound.joints[0], bound.joints[1], bound.joints[2], bound.joints[3]),
                               bound.weights};
            }
            gpu.Upload(cache.buffer, SkinnedLayout, vertices, mesh.Triangles());
        }
        cache.version = mesh.Version();
    }
    return cache.buffer;
}

}  // namespace plinth::inline engine
