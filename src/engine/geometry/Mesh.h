#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace plinth::inline engine {

class AssetSource;
struct Skin;

using Indices = std::vector<std::uint32_t>;

/// The run of a mesh's indices that one material draws, and the range of vertices that those indices span.
struct SubMesh {
    std::size_t indexStart = 0;
    std::size_t indexCount = 0;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    Bounds bounds;
};

/// The four joints of a skin that bend a vertex most, and their weights, which add up to 1.
struct JointWeights {
    std::array<std::uint16_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
    bool operator==(const JointWeights&) const = default;
};

/// Something derived from a mesh and kept with it, such as GPU buffers or a collision tree.
struct MeshCache {
    virtual ~MeshCache() = default;
};

/// Triangles in main memory, shared by `MeshPtr`. Front faces are clockwise, and v = 0 is the bottom of a texture.
///
/// A mesh is always consistent: every index names a vertex, every other channel is empty or as long as the positions,
/// and bounds are current. A change that would break this throws `std::invalid_argument` and leaves it as it was.
/// Vertices keep the order they were given in. An empty mesh is legal.
class Mesh {
public:
    Mesh() = default;
    /// One sub-mesh, with normals calculated.
    Mesh(std::vector<Vec3> positions, Indices triangles, std::vector<Vec2> uvs = {});
    /// Every three points are a triangle. One sub-mesh, with normals calculated.
    static Mesh FromTriangleList(std::vector<Vec3> points);
    /// For `AssetSource::Load`: "file.glb#mesh", "file.glb" for its first mesh, or the unit primitives "#quad" and
    /// "#box".
    static std::shared_ptr<Mesh> Load(AssetSource& source, const std::string& path);

    const std::vector<Vec3>& Positions() const { return positions; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Vec2>& Uvs() const { return uvs; }
    const std::vector<Color>& Colors() const { return colors; }
    /// Empty unless the mesh bends with a skeleton.
    const std::vector<JointWeights>& Weights() const { return weights; }
    const std::shared_ptr<const Skin>& GetSkin() const { return skin; }
    std::size_t VertexCount() const { return positions.size(); }

    /// The indices of all sub-meshes, one after another.
    const Indices& Triangles() const { return indices; }
    std::span<const std::uint32_t> Triangles(std::size_t subMesh) const;
    std::size_t TriangleCount() const { return indices.size() / 3; }
    const std::vector<SubMesh>& SubMeshes() const { return subMeshes; }
    /// The sub-mesh that holds a triangle counted across the whole mesh.
    std::size_t SubMeshOfTriangle(std::size_t triangle) const;

    /// Around all vertices.
    const Bounds& LocalBounds() const { return bounds; }

    /// Drops the other channels when the number of vertices changes.
    void SetPositions(std::vector<Vec3> values);
    void SetNormals(std::vector<Vec3> values);
    void SetUvs(std::vector<Vec2> values);
    void SetColors(std::vector<Color> values);
    /// Every joint must be one of the skin's; with no values the mesh is rigid again.
    void SetSkin(std::shared_ptr<const Skin> newSkin, std::vector<JointWeights> values);
    /// Replaces all sub-meshes by one.
    void SetTriangles(Indices triangles);
    void AddSubMesh(std::span<const std::uint32_t> triangles);
    void Clear();

    /// Averages the faces at each vertex by area. Vertices at the same place are not welded, and one that only
    /// degenerate triangles use gets zero.
    void RecalculateNormals();
    /// Moves positions and normals. Faces stay outward under a mirror.
    void Transform(const Mat4& matrix);

    /// Differs after every change, so that a cache can tell that it is stale. Never 0.
    std::uint64_t Version() const { return version; }

    /// This mesh's one `T`, made on first use, which lives as long as the mesh. Main thread only.
    template <std::derived_from<MeshCache> T>
    T& Cache() const {
        std::unique_ptr<MeshCache>& slot = caches.Slot(typeid(T));
        if (!slot)
            slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

    std::string name;

private:
    /// A copy of a mesh starts without caches, and assigning to a mesh drops them.
    struct Caches {
        Caches() = default;
        Caches(const Caches&) noexcept {}
        Caches& operator=(const Caches&) noexcept;
        std::unique_ptr<MeshCache>& Slot(std::type_index type);

        std::vector<std::pair<std::type_index, std::unique_ptr<MeshCache>>> slots;
    };

    static std::uint64_t NextVersion();
    template <class T>
    void SetChannel(std::vector<T>& channel, std::vector<T> values);
    void CheckTriangles(std::span<const std::uint32_t> triangles) const;
    SubMesh Describe(std::size_t indexStart, std::size_t indexCount) const;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<JointWeights> weights;
    std::shared_ptr<const Skin> skin;
    Indices indices;
    std::vector<SubMesh> subMeshes;
    Bounds bounds;
    std::uint64_t version = NextVersion();
    mutable Caches caches;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// `count` consecutive indices from `first`.
Indices SequentialIndices(std::size_t count, std::size_t first = 0);
/// Turns every triangle to face the other way.
void FlipWinding(std::span<std::uint32_t> triangles);

}  // namespace plinth::inline engine
