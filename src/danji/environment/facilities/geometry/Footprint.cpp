/*
 * Reduces an outline to one rectangle on the ground. Points are flattened, freed of duplicates and
 * thinned, then Fit chooses a method: an angle sweep for more than four points, the sides for a
 * quad if asked, and otherwise a square around the centre of mass. CalculateBound rejects results
 * without a usable size and puts the long side first. CalculateFitSize stands apart and measures a
 * decal's box.
 */
#include "danji/environment/facilities/geometry/Footprint.h"

#include "danji/environment/facilities/geometry/LargestInteriorRectangle.h"
#include "engine/geometry/Triangulation.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <unordered_set>

namespace plinth::danji {
namespace {

using namespace LargestInteriorRectangle;

constexpr float SweepStepDegrees = 5;
// The sweep takes memory by the square of the points, and time by their cube.
constexpr std::size_t MostSweptPoints = 128;

// Points that differ just in height count as one, and so does a closing point that repeats the
// first. The order of the outline is kept.
std::vector<Vec2> DistinctGroundPoints(std::span<const Vec3> outline) {
    std::unordered_set<Vec3, Vec3Hash> seen;
    std::vector<Vec2> points;
    for (Vec3 point : outline) {
        if (seen.insert(WithY(point, 0)).second)
            points.push_back(XZ(point));
    }
    return points;
}

std::vector<Vec2> Thinned(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept(std::min(points.size(), MostSweptPoints));
    // Picks evenly over the outline: of 256 points it keeps 0, 2, 4 up to 254. Up to 128 points
    // are copied unchanged.
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i] = points[i * points.size() / kept.size()];
    return kept;
}

/// Takes the shorter of each pair of opposite edges.
Bound2D FromSides(const std::vector<Vec2>& corners, Vec2 centre) {
    // Edges of 10, 4, 8 and 5 in turn give a size of 8 by 4.
    const auto shorter = [](Vec2 a, Vec2 b) { return Length(a) < Length(b) ? a : b; };
    Vec2 major = shorter(corners[1] - corners[0], corners[3] - corners[2]);
    Vec2 minor = shorter(corners[2] - corners[1], corners[0] - corners[3]);
    if (Length(major) <= Length(minor))
        std::swap(major, minor);
    return {centre, major, {Length(major), Length(minor)}};
}

Bound2D Fit(std::vector<Vec2> points, QuadFit quadFit) {
    if (const float area = SignedArea(points); points.size() > 4 && area != 0) {
        // InteriorGrid tells inside from outside by the direction of the edges, so the outline has
        // to run counter-clockwise.
        if (area < 0)
            std::ranges::reverse(points);
        if (const auto largest = CalculateLargestInteriorRectangleWithAngleSweep(points, SweepStepDegrees))
            return *largest;
    }

    // Also reached when the sweep finds nothing. The points are sorted in a copy, so the edges
    // used below still follow the outline.
    const Vec2 centre = CalculateCenterOfMass(CalculateConcavePolygon(points));
    if (points.size() == 4 && quadFit == QuadFit::Sides)
        return FromSides(points, centre);
    return CalculateRectangleByCenterOfMass(points, centre);
}

}  // namespace

std::optional<Bound2D> CalculateBound(std::span<const Vec3> outline, QuadFit quadFit) {
    // An outline without area makes the centre of mass divide by zero. A NaN area would pass the
    // `<= 0` test, hence the finite checks.
    Bound2D bound = Fit(Thinned(DistinctGroundPoints(outline)), quadFit);
    if (!IsFinite(bound.centre) || !IsFinite(bound.size) || bound.Area() <= 0)
        return {};

    bound.AlignMajor();
    return bound;
}

DecalFit CalculateFitSize(std::span<const Vec3> points, float yaw) {
    constexpr float Slack = 1.05f, Below = 0.2f, Above = 0.3f;

    const Quat turn = Euler(0, yaw, 0);
    std::vector<Vec3> local;
    // Measured in the turned axes, so that the box lies along them; the centre is turned back at
    // the end. Flat points at height 0 spanning 10 by 4 give a size of 10.5, 0.5, 4.2 with the
    // centre at height 0.05.
    for (Vec3 point : points)
        local.push_back(Inverse(turn) * point);

    Bounds box = Bounds::Of(local);
    box.min.y -= Below;
    box.max.y += Above;
    return {turn * box.Center(), box.Size() * Vec3(Slack, 1, Slack)};
}

}  // namespace plinth::danji
