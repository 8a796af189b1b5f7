/*
 * Cuts single sub-meshes out of meshes and joins several meshes into a new one. Both combining
 * functions run through `Join`, which places a copy of each input, appends its vertices and shifts
 * its indices past those already gathered. The results are built with the setters of `Mesh`,
 * positions first, so its checks apply. Skins and weights are not carried over.
 */
#include "engine/geometry/MeshExtensions.h"

namespace plinth::inline engine::MeshExtensions {

namespace {

template <class T>
std::vector<T> Pick(const std::vector<T>& channel, const Indices& vertices) {
    // A missing channel stays missing; there would be nothing to index.
    if (channel.empty())
        return {};

    std::vector<T> picked(vertices.size());
    std::ranges::transform(vertices, picked.begin(), [&](std::uint32_t vertex) { return channel[vertex]; });
    return picked;
}

/// A channel being joined from meshes that may lack it.
template <class T>
class JoinedChannel {
public:
    explicit JoinedChannel(T filler = {}) : filler(filler) {}

    void Append(const std::vector<T>& added, std::size_t firstVertex) {
        if (added.empty())
            return;
        // Fills in for earlier inputs that lacked the channel. If the first input had 2 vertices
        // without normals and the second brings 3, the list grows to 2 and then to 5.
        values.resize(firstVertex, filler);
        values.insert(values.end(), added.begin(), added.end());
    }

    std::vector<T> Take(std::size_t vertexCount) {
        // Pads for inputs at the end that lacked the channel. If no input had it, the list stays
        // empty and the channel is absent from the result.
        if (!values.empty())
            values.resize(vertexCount, filler);
        return std::move(values);
    }

private:
    T filler;
    std::vector<T> values;
};

Mesh Placed(const CombineInstance& instance) {
    if (!instance.mesh || (instance.subMesh && *instance.subMesh >= instance.mesh->SubMeshes().size()))
        throw std::invalid_argument("a mesh or sub-mesh to combine is missing");

    // `GetSubmesh` cannot return null here, as the index was checked above.
    Mesh placed = instance.subMesh ? *GetSubmesh(*instance.mesh, int(*instance.subMesh)) : *instance.mesh;
    // Skipping the identity also leaves the normals exactly as they were, without normalizing them
    // again.
    if (instance.transform != Mat4(1))
        placed.Transform(instance.transform);
    return placed;
}

MeshPtr Join(std::span<const CombineInstance> instances, bool mergeSubMeshes) {
    std::vector<Vec3> positions;
    JoinedChannel<Vec3> normals;
    JoinedChannel<Vec2> uvs;
    JoinedChannel<Color> vertexColors(colors::White);
    // Merging starts with its one list, so even no inputs give one empty sub-mesh.
    std::vector<Indices> subMeshes(mergeSubMeshes ? 1 : 0);

    for (const CombineInstance& instance : instances) {
        const Mesh part = Placed(instance);
        // Taken before the insertion, as the number of vertices already there. After a first input
        // with 4 vertices, index 2 of the next becomes 6.
        const auto first = std::uint32_t(positions.size());
        positions.insert(positions.end(), part.Positions().begin(), part.Positions().end());
        normals.Append(part.Normals(), first);
        uvs.Append(part.Uvs(), first);
        vertexColors.Append(part.Colors(), first);

        Indices& triangles = mergeSubMeshes ? subMeshes.back() : subMeshes.emplace_back();
        for (std::uint32_t index : part.Triangles())
            triangles.push_back(first + index);
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(normals.Take(mesh->VertexCount()));
    mesh->SetUvs(uvs.Take(mesh->VertexCount()));
    mesh->SetColors(vertexColors.Take(mesh->VertexCount()));
    for (const Indices& triangles : subMeshes)
        mesh->AddSubMesh(triangles);
    return mesh;
}

}  // namespace

MeshPtr GetSubmesh(const Mesh& mesh, int index) {
    if (index < 0 || std::size_t(index) >= mesh.SubMeshes().size())
        return nullptr;

    constexpr std::uint32_t Unused = ~0u;
    const SubMesh& part = mesh.SubMeshes()[index];
    // The table spans only the sub-mesh's vertex range, so lookups subtract `firstVertex`. For the
    // triangle 7, 5, 9 it has 5 entries, `used` becomes 7, 5, 9 and the new triangle is 0, 1, 2.
    Indices renumbered(part.vertexCount, Unused), used, triangles;
    triangles.reserve(part.indexCount);
    for (std::uint32_t vertex : mesh.Triangles(index)) {
        std::uint32_t& number = renumbered[vertex - part.firstVertex];
        if (number == Unused) {
            number = std::uint32_t(used.size());
            used.push_back(vertex);
        }
        triangles.push_back(number);
    }

    auto result = std::make_shared<Mesh>();
    result->name = mesh.name;
    result->SetPositions(Pick(mesh.Positions(), used));
    result->SetNormals(Pick(mesh.Normals(), used));
    result->SetUvs(Pick(mesh.Uvs(), used));
    result->SetColors(Pick(mesh.Colors(), used));
    result->SetTriangles(std::move(triangles));
    return result;
}

MeshPtr Combine(std::span<const CombineInstance> instances) {
    return Join(instances, true);
}

MeshPtr CombineAsSubMeshes(std::span<const CombineInstance> instances) {
    return Join(instances, false);
}

}  // namespace plinth::inline engine::MeshExtensions
