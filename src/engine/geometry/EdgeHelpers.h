#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Finds the outline of a triangle mesh.
namespace plinth::inline engine::EdgeHelpers {

/// A side of a triangle, from vertex `v1` to vertex `v2`.
struct Edge {
    std::uint32_t v1 = 0;
    std::uint32_t v2 = 0;
    std::size_t triangle = 0;

    bool operator==(const Edge&) const = default;
};

/// Three for each triangle, in index order.
std::vector<Edge> GetEdges(std::span<const std::uint32_t> triangles);

/// The edges that only one triangle uses, in the order given.
std::vector<Edge> FindBoundary(std::span<const Edge> edges);

/// Reorders edges so that each starts where the one before ends. Where a chain ends, the earliest edge left starts
/// the next.
std::vector<Edge> SortEdges(std::span<const Edge> edges);

}  // namespace plinth::inline engine::EdgeHelpers
