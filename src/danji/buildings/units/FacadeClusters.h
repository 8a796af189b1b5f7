#pragma once

#include "danji/buildings/units/Edge.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Rotation.h"

#include <array>
#include <functional>
#include <optional>

namespace plinth::danji {

/// The vertices at the foot of a unit's walls that look in about one direction.
struct Cluster {
    /// That direction.
    Vec3 Centroid;
    Indices Idxs;

    /// The longest unbroken stretch of this facade, moved `offset` outwards and `height` up. None if it is too short
    /// for a panel.
    std::optional<Edge> GetEdge(const Mesh& mesh, float offset, float height) const;
};

using Clusters = std::array<Cluster, 4>;

/// The vertices at the foot of a mesh's walls.
Indices WallFeet(const Mesh& mesh);

/// Sorts `points` into four clusters by their normals, starting from the axes turned by `rotation`, or from the
/// diagonals between them if that leaves a cluster empty.
Clusters KMeansCluster(std::span<const Vec3> normals, const Indices& points, Quat rotation);

/// Whether nothing stands in front of a point, in a direction.
using IsClearTest = std::function<bool(Vec3 point, Vec3 direction)>;

/// The part of a facade's edge that no neighbour covers. None if its middle or the unit's `center` is covered.
std::optional<Edge> UncoveredPart(const Edge& edge, Vec3 outwards, Vec3 center, const IsClearTest& isClear);

}  // namespace plinth::danji
