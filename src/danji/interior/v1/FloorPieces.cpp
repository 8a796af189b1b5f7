/*
 * Splits a mesh where its vertex list passes between the lower and the upper half of its height.
 * `FindRuns` reads the cuts from the vertex order alone, `DealTriangles` hands each triangle to
 * the run that holds its corners, and `CutFloorPieces` makes a mesh of each run. Pieces keep the
 * order of the vertices, and only their index tells floors (even) from ceilings (odd).
 */
#include "danji/interior/v1/FloorPieces.h"

#include <algorithm>
#include <stdexcept>

namespace plinth::danji {

namespace {

/// Consecutive vertices that are all nearer the top of the mesh, or all nearer its bottom.
struct Run {
    std::uint32_t first = 0, end = 0;
    Indices triangles;
};

std::vector<Run> FindRuns(const Mesh& mesh) {
    const Bounds& bounds = mesh.LocalBounds();
    const auto isHigh = [&](std::uint32_t index) {
        const float y = mesh.Positions()[index].y;
        // A vertex exactly halfway counts as high, and so does each vertex of a flat mesh, which
        // therefore stays one run.
        return bounds.max.y - y <= y - bounds.min.y;
    };

    std::vector<Run> runs;
    for (std::uint32_t i = 0; i < mesh.VertexCount(); ++i) {
        if (i == 0 || isHigh(i) != isHigh(i - 1))
            runs.push_back({.first = i});
        runs.back().end = i + 1;
    }
    return runs;
}

void DealTriangles(std::span<const std::uint32_t> indices, std::vector<Run>& runs) {
    for (; !indices.empty(); indices = indices.subspan(3)) {
        const auto [lowest, highest] = std::ranges::minmax(indices.first(3));
        // The runs lie end to end, so the first whose end exceeds the lowest index holds it. With
        // ends 4 and 8, triangle 4, 5, 6 goes to the second run and is stored as 0, 1, 2.
        Run& run = *std::ranges::upper_bound(runs, lowest, {}, &Run::end);
        if (highest >= run.end)
            throw std::invalid_argument("failed setting triangles");
        for (const std::uint32_t index : indices.first(3))
            run.triangles.push_back(index - run.first);
    }
}

template <class T>
std::vector<T> Slice(const std::vector<T>& channel, const Run& run) {
    // A mesh may lack a channel such as UVs; its pieces then lack it too.
    return channel.empty() ? channel : std::vector(channel.begin() + run.first, channel.begin() + run.end);
}

}  // namespace

std::vector<MeshPtr> CutFloorPieces(const Mesh& mesh, float roofHeight) {
    std::vector<Run> runs = FindRuns(mesh);
    DealTriangles(mesh.Triangles(), runs);

    std::vector<MeshPtr> pieces;
    for (Run& run : runs) {
        std::vector<Vec3> positions = Slice(mesh.Positions(), run);
        if (pieces.size() % 2 == 1)
            for (Vec3& position : positions)
                position.y = roofHeight;
        pieces.push_back(
            std::make_shared<Mesh>(std::move(positions), std::move(run.triangles), Slice(mesh.Uvs(), run)));
    }
    return pieces;
}

}  // namespace plinth::danji
