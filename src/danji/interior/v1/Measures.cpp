/*
 * Reduces loose triangle corners to the few measures needed to place things: corners at the top or
 * bottom, distances between them, and outlines seen from above. `FindOutlines` first gathers
 * pieces into clusters, then takes the hull and centre of each, and `FindLongestVector` reads a
 * direction from such a hull. Repeated corners are dropped first, since a point shared by several
 * triangles would otherwise weigh more in the averages.
 */
#include "danji/interior/v1/Measures.h"

#include "engine/geometry/Triangulation.h"
#include "framework/util/VectorExt.h"

#include <algorithm>
#include <unordered_set>

namespace plinth::danji {

namespace {

Points Distinct(Points points) {
    std::unordered_set<Vec3, Vec3Hash> seen;
    // The set lives outside the predicate, so the first of equal points stays and the order is
    // kept.
    std::erase_if(points, [&](Vec3 point) { return !seen.insert(point).second; });
    return points;
}

Points CornersAt(Points piece, float height, float tolerance) {
    std::erase_if(piece, [&](Vec3 point) { return std::abs(point.y - height) > tolerance; });
    return Distinct(std::move(piece));
}

FurnitureOutline OutlineOf(const Points& points) {
    FurnitureOutline outline{{}, WithY(Average(TopCorners(points, HeightTolerance)), Bounds::Of(points).Center().y)};
    // The hull holds indices into the ground points, which run parallel to `points`.
    for (const std::uint32_t index : ConvexHull(GroundPoints(points)))
        outline.hull.push_back(XZ(points[index]));
    return outline;
}

}  // namespace

Points TopCorners(const Points& piece, float tolerance) {
    return CornersAt(piece, Bounds::Of(piece).max.y, tolerance);
}

Points BottomCorners(const Points& piece) {
    return CornersAt(piece, Bounds::Of(piece).min.y, 0);
}

std::vector<Chord> Chords(const Points& corners) {
    std::vector<Chord> chords;
    for (std::size_t a = 0; a < corners.size(); ++a)
        for (std::size_t b = a + 1; b < corners.size(); ++b)
            chords.push_back({corners[a], corners[b]});
    // Chords of equal length keep the order of their corners, so the result is the same for the
    // same input.
    std::ranges::stable_sort(chords, {}, &Chord::Length);
    return chords;
}

std::vector<FurnitureOutline> FindOutlines(std::span<const Points> pieces, float reach) {
    struct Gathering {
        Vec3 seed;
        Points points;
    };
    std::vector<Gathering> gatherings;
    for (const Points& piece : pieces) {
        const Points corners = Distinct(piece);
        const Vec3 middle = Average(corners);
        const auto near = std::ranges::find_if(
            gatherings, [&](const Gathering& other) { return Distance(other.seed, middle) < reach; });
        if (near == gatherings.end())
            gatherings.push_back({middle, corners});
        else
            near->points.insert(near->points.end(), corners.begin(), corners.end());
    }

    std::vector<FurnitureOutline> outlines;
    outlines.reserve(gatherings.size());
    for (const Gathering& gathering : gatherings)
        outlines.push_back(OutlineOf(gathering.points));
    return outlines;
}

Vec3 FindLongestVector(std::span<const Vec2> outline) {
    Vec2 longest(0);
    // For the corners (0,0), (200,0), (200,90), (0,90) the result is (-200,0): the equal step
    // later on does not replace it. Fewer than two points give a zero vector, which has no
    // direction to normalise.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
        if (const Vec2 step = outline[i] - outline[i + 1]; Length(step) > Length(longest))
            longest = step;
    return FromXZ(longest);
}

}  // namespace plinth::danji
