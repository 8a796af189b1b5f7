/*
 * Finds the connected pieces of a sub-mesh by flooding from triangle to triangle over shared
 * positions. `Weld` first makes vertices at one place share an index, because triangles may touch
 * without sharing vertices. `GetSubmeshGroup` then lists the triangles at each place and grows a
 * piece from each triangle not yet taken.
 */
#include "danji/interior/v1/MeshFilterExt.h"

#include <algorithm>
#include <queue>
#include <unordered_map>
#include <utility>

namespace plinth::danji::MeshFilterExt {
namespace {

/// Points every index to the first of `vertices` at its position.
Indices Weld(std::span<const Vec3> vertices, std::span<const std::uint32_t> triangles, std::size_t firstVertex) {
    std::unordered_map<Vec3, std::uint32_t, Vec3Hash> firstAt;
    Indices representative;
    for (Vec3 vertex : vertices)
        representative.push_back(firstAt.try_emplace(vertex, representative.size()).first->second);

    Indices welded;
    for (std::uint32_t index : triangles)
        welded.push_back(representative[index - firstVertex]);
    return welded;
}

}  // namespace

std::vector<Piece> GetSubmeshGroup(const Mesh& mesh, std::size_t subMesh) {
    const SubMesh& range = mesh.SubMeshes().at(subMesh);
    const auto vertices = std::span(mesh.Positions()).subspan(range.firstVertex, range.vertexCount);
    const Indices corners = Weld(vertices, mesh.Triangles(subMesh), range.firstVertex);

    // Triangles go by the place of their first corner.
    std::vector<std::vector<std::size_t>> unvisitedAt(vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        unvisitedAt[corners[i]].push_back(i - i % 3);

    std::vector<Piece> pieces;
    std::vector<bool> taken(corners.size());
    // The smallest offset comes out first, so among the triangles reached so far the earliest is
    // handled next.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> reached;
    const auto reach = [&](std::size_t triangle) {
        if (!taken[triangle])
            reached.push(triangle);
        // Marked when queued, not when handled, so a triangle reached from several corners enters
        // the queue once.
        taken[triangle] = true;
    };

    for (std::size_t seed = 0; seed < corners.size(); seed += 3) {
        if (taken[seed])
            continue;

        // Vertices that the piece does not use stay on its first corner, where they cannot widen
        // its bounds.
        Piece piece{std::vector(vertices.size(), vertices[corners[seed]]), {}};
        for (reach(seed); !reached.empty();) {
            const std::size_t triangle = reached.top();
            reached.pop();
            for (std::uint32_t corner : std::span(corners).subspan(triangle, 3)) {
                piece.triangles.push_back(corner);
                piece.vertices[corner] = vertices[corner];
                // Emptying the list means that each place is expanded once, however many triangles
                // meet there.
                std::ranges::for_each(std::exchange(unvisitedAt[corner], {}), reach);
            }
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace plinth::danji::MeshFilterExt
