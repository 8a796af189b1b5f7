/*
 * Finds up to four facades on the shell of a unit and the stretch of each where a panel fits.
 * WallFeet picks the lowest wall vertices, KMeansCluster groups them by normal, Cluster::GetEdge
 * turns one group into walls and picks a stretch between their ends, and UncoveredPart trims that
 * by what stands in front. Indices stay in mesh order from WallFeet through the clustering, and
 * reading them as walls, three at a time, rests on that order.
 */
#include "danji/buildings/units/FacadeClusters.h"

#include "framework/util/VectorExt.h"

#include <algorithm>

namespace plinth::danji {

namespace {

using Directions = std::array<Vec3, 4>;

// About 0.707, which gives the diagonals unit length: 0.5 + 0.5 = 1.
constexpr float Diagonal = std::numbers::sqrt2_v<float> / 2;
const Directions Axes{{{-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
const Directions Diagonals{
    {{-Diagonal, 0, Diagonal}, {Diagonal, 0, -Diagonal}, {Diagonal, 0, Diagonal}, {-Diagonal, 0, -Diagonal}}};

constexpr int MaxIterations = 10;
// Normals up to about 41 degrees apart count as the same facade.
constexpr float SameFacadeCosine = 0.75f;
constexpr float ShortestEdge = 1.5f;

// A wall's two triangles touch the ground three times; the first two of these are its ends.
constexpr std::size_t FeetPerWall = 3;

/// Among equals, the last.
std::size_t Nearest(const Clusters& clusters, Vec3 normal) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < clusters.size(); ++i)
        if (Dot(clusters[i].Centroid, normal) >= Dot(clusters[best].Centroid, normal))
            best = i;
    return best;
}

Clusters DoClustering(const Directions& starts, std::span<const Vec3> normals, const Indices& points, Quat rotation) {
    Clusters clusters;
    for (std::size_t i = 0; i < clusters.size(); ++i)
        clusters[i].Centroid = rotation * starts[i];

    for (int iteration = 0; iteration <= MaxIterations; ++iteration) {
        std::array<Indices, 4> members;
        Directions sums{};
        for (const std::uint32_t point : points) {
            const std::size_t nearest = Nearest(clusters, normals[point]);
            members[nearest].push_back(point);
            sums[nearest] += normals[point];
        }
        // An assignment that repeats the last one would give the same means again, so the result
        // is final. With no points this holds on the first pass, and the centroids stay at their
        // starts.
        if (std::ranges::equal(members, clusters, {}, {}, &Cluster::Idxs))
            break;

        for (std::size_t i = 0; i < clusters.size(); ++i) {
            const Vec3 mean = Normalized(sums[i]);
            // A zero mean has no direction to compare normals with, so such a cluster goes back to
            // its turned start.
            clusters[i] = {mean == Vec3(0) ? rotation * starts[i] : mean, std::move(members[i])};
        }
    }
    return clusters;
}

std::vector<Edge> Walls(const Mesh& mesh, const Indices& feet) {
    std::vector<Edge> walls;
    // One foot left over would make the loop read past the end, so such a group yields no walls.
    // Two left over still make a wall: 5 feet give walls from 0, 1 and 3, 4, while 4 feet give
    // none.
    if (feet.size() % FeetPerWall == 1)
        return walls;

    for (std::size_t i = 0; i < feet.size(); i += FeetPerWall)
        walls.push_back({mesh.Positions()[feet[i]], mesh.Normals()[feet[i]], mesh.Positions()[feet[i + 1]],
                         mesh.Normals()[feet[i + 1]]});
    return walls;
}

struct WallEnd {
    Vec3 point, normal;
};

/// The ends of the walls that lie near the line of `main` and look the same way, in order along it.
std::vector<WallEnd> EndsAlong(const Edge& main, std::span<const Edge> walls) {
    // Projecting along this direction leaves only the distance from the main wall's line. The
    // limit is that wall's own length, and walls beyond its ends count too.
    const Vec3 along = main.v2 - main.v1;
    std::vector<WallEnd> ends;
    for (const Edge& wall : walls)
        for (const WallEnd& end : {WallEnd{wall.v1, wall.n1}, WallEnd{wall.v2, wall.n2}})
            if (CosSimilarity(main.n1, end.normal) > SameFacadeCosine &&
                Length(ProjectOnPlane(end.point - main.v1, along)) < main.Length())
                ends.push_back(end);

    // Sorting by the horizontal axis that the wall covers more of keeps the ends in order on
    // slanted facades as well.
    const bool byX = std::abs(along.x) > std::abs(along.z);
    std::ranges::stable_sort(ends, {}, [&](const WallEnd& end) { return byX ? end.point.x : end.point.z; });
    return ends;
}

/// At a step in the facade, neighbouring ends may belong to two parallel walls. A panel between them would cut into
/// the outer one.
Edge InOuterPlane(Edge edge) {
    constexpr float ParallelCosine = 0.999f;
    if (Dot(edge.n1, edge.n2) > ParallelCosine) {
        // With v1 at z = 0, v2 at z = 1 and a normal along +z, the step is 1 and v1 moves out to z
        // = 1. With v2 at z = -1 it is v2 that moves, to z = 0.
        const float step = Dot(edge.v2 - edge.v1, edge.n1);
        (step > 0 ? edge.v1 : edge.v2) += edge.n1 * std::abs(step);
    }
    return edge;
}

}  // namespace

std::optional<Edge> Cluster::GetEdge(const Mesh& mesh, float offset, float height) const {
    const std::vector<Edge> walls = Walls(mesh, Idxs);
    if (walls.empty())
        return {};

    const std::vector<WallEnd> ends = EndsAlong(std::ranges::max(walls, {}, &Edge::Length), walls);
    Edge longest;
    // Neighbouring ends may belong to different walls. Ends at x = 0, 3, 3 and 8 give the stretch
    // from 3 to 8; among equals the last wins.
    for (std::size_t i = 1; i < ends.size(); ++i)
        if (Distance(ends[i - 1].point, ends[i].point) >= longest.Length())
            longest = {ends[i - 1].point, ends[i - 1].normal, ends[i].point, ends[i].normal};
    longest = InOuterPlane(longest);
    if (longest.Length() < ShortestEdge)
        return {};

    const Vec3 shift = Centroid * offset + axis::Up * height;
    return Edge{longest.v1 + shift, longest.n1, longest.v2 + shift, longest.n2};
}

Indices WallFeet(const Mesh& mesh) {
    Indices feet;
    for (std::uint32_t i = 0; i < mesh.VertexCount(); ++i)
        if (mesh.Positions()[i].y == mesh.LocalBounds().min.y && !Approximately(XZ(mesh.Normals()[i]), Vec2(0)))
            feet.push_back(i);
    return feet;
}

Clusters KMeansCluster(std::span<const Vec3> normals, const Indices& points, Quat rotation) {
    Clusters clusters = DoClustering(Axes, normals, points, rotation);
    // The second clustering starts afresh, and its result stands even if it leaves a cluster empty
    // too.
    if (std::ranges::any_of(clusters, [](const Cluster& cluster) { return cluster.Idxs.empty(); }))
        return DoClustering(Diagonals, normals, points, rotation);
    return clusters;
}

std::optional<Edge> UncoveredPart(const Edge& edge, Vec3 outwards, Vec3 center, const IsClearTest& isClear) {
    if (!isClear(edge.Middle(), outwards) || !isClear(center, outwards))
        return {};

    const Vec3 firstQuarter = Lerp(edge.v1, edge.v2, 0.25f), lastQuarter = Lerp(edge.v1, edge.v2, 0.75f);
    // A covered quarter point becomes the new end. On a wall from 0 to 8 with its first quarter
    // covered, 2 to 8 remains; at least the middle half is kept.
    return Edge{isClear(firstQuarter, edge.n1) ? edge.v1 : firstQuarter, edge.n1,
                isClear(lastQuarter, edge.n2) ? edge.v2 : lastQuarter, edge.n2};
}

}  // namespace plinth::danji
