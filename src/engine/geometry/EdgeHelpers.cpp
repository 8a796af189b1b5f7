/*
 * Finds the outline of a triangle mesh: `GetEdges` lists the sides, `FindBoundary` keeps those of
 * a single triangle, and `SortEdges` chains them end to end. Directions are kept throughout, and
 * the chaining depends on them.
 */
#include "engine/geometry/EdgeHelpers.h"

#include <algorithm>
#include <unordered_map>

namespace plinth::inline engine::EdgeHelpers {

std::vector<Edge> GetEdges(std::span<const std::uint32_t> triangles) {
    std::vector<Edge> edges;
    edges.reserve(triangles.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        for (std::size_t side = 0; side < 3; ++side)
            edges.push_back({triangles[i + side], triangles[i + (side + 1) % 3], i / 3});
    return edges;
}

std::vector<Edge> FindBoundary(std::span<const Edge> edges) {
    const auto undirected = [](const Edge& edge) {
        // The lesser vertex goes in the upper half, so 5 to 2 and 2 to 5 share a key.
        return std::uint64_t(std::min(edge.v1, edge.v2)) << 32 | std::max(edge.v1, edge.v2);
    };

    std::unordered_map<std::uint64_t, int> uses(edges.size());
    for (const Edge& edge : edges)
        ++uses[undirected(edge)];

    std::vector<Edge> boundary;
    std::ranges::copy_if(edges, std::back_inserter(boundary),
                         [&](const Edge& edge) { return uses[undirected(edge)] == 1; });
    return boundary;
}

std::vector<Edge> SortEdges(std::span<const Edge> edges) {
    // The edges not yet placed that leave each vertex, the earliest last.
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> leaving;
    for (std::size_t i = edges.size(); i-- > 0;)
        leaving[edges[i].v1].push_back(i);

    std::vector<Edge> sorted;
    std::vector<bool> placed(edges.size());
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (placed[start])
            continue;

        // The walk follows each edge's end until no unplaced edge leaves it. From those four it
        // gives 0-1, 1-3, 3-2, 2-0; a separate loop follows without a mark between them.
        for (auto* next = &leaving[edges[start].v1]; !next->empty(); next = &leaving[sorted.back().v2]) {
            placed[next->back()] = true;
            sorted.push_back(edges[next->back()]);
            next->pop_back();
        }
    }
    return sorted;
}

}  // namespace plinth::inline engine::EdgeHelpers
