/*
 * Offers two ways to place a rectangle in an outline. The sweep turns the outline through a series
 * of angles, asks an InteriorGrid at each for an upright rectangle larger than the best so far,
 * and turns the winner back. The other way orders the points around a pivot, takes their centre of
 * mass and fits a square into the circle that reaches the nearest edge.
 */
#include "danji/environment/facilities/geometry/LargestInteriorRectangle.h"

#include "danji/environment/facilities/geometry/InteriorGrid.h"
#include "framework/util/VectorExt.h"

#include <algorithm>
#include <numbers>

namespace plinth::danji::LargestInteriorRectangle {
namespace {

// A range of 90 degrees is enough, since a rectangle's sides look the same after a quarter turn.
constexpr float FirstAngle = -45, AngleRange = 90;

float CrossProduct(Vec2 left, Vec2 right) {
    return left.x * right.y - left.y * right.x;
}

float DistanceLineAndPoint(Vec2 start, Vec2 end, Vec2 point) {
    // The product is negative when the point lies beyond an end of the segment, and then the
    // nearer end counts. For (0,0) to (4,0), the point (2,3) is 3 away, and (7,4) is 5 away from
    // the end.
    if (Dot(end - start, point - start) * Dot(start - end, point - end) >= 0)
        return std::abs(CrossProduct(point - start, end - start)) / Distance(start, end);
    return std::min(Distance(point, start), Distance(point, end));
}

// Takes an exact match, else the entry after the first larger one, or the last if there is none.
// `remaining` must not be empty.
float TakeAngle(std::vector<float>& remaining, float target) {
    auto taken = std::ranges::lower_bound(remaining, target);
    if (taken == remaining.end() || *taken != target)
        taken = remaining.end() - taken > 1 ? taken + 1 : remaining.end() - 1;

    const float angle = *taken;
    remaining.erase(taken);
    return angle;
}

}  // namespace

// Spreads the angles from coarse to fine, so that a large rectangle is likely found early and lets
// later grids skip more corners. With a step of 5 the order starts 0, -15, 30. The step must be
// positive, or the first loop would not end.
std::vector<float> SweepAngles(float angleStep) {
    std::vector<float> remaining, order;
    for (float angle = FirstAngle; angle < FirstAngle + AngleRange; angle += angleStep)
        remaining.push_back(angle);

    // Never asks for more angles than are left: 18 angles are taken in rounds of 1, 2, 4, 8 and 3.
    for (std::size_t count = 1; !remaining.empty(); count = std::min(remaining.size(), 2 * count)) {
        const float step = AngleRange / float(count);
        float from = FirstAngle;
        for (std::size_t i = 0; i < count; ++i, from += step)
            order.push_back(TakeAngle(remaining, step / 2 + from));
    }
    return order;
}

std::optional<Bound2D> CalculateLargestInteriorRectangleWithAngleSweep(std::span<const Vec2> outline, float angleStep) {
    if (outline.size() < 4)
        return {};

    std::optional<Bound2D> best;
    std::vector<Vec2> turned(outline.size());
    for (const float angle : SweepAngles(angleStep)) {
        std::ranges::transform(outline, turned.begin(), [=](Vec2 point) { return Rotate(point, angle); });
        if (const auto found = InteriorGrid(turned).LargestAbove(best ? best->Area() : 0))
            best = Bound2D(Rotate(found->centre, -angle), Rotate(found->axis_a, -angle), found->size);
    }
    return best;
}

std::vector<Vec2> CalculateConcavePolygon(std::vector<Vec2> points) {
    if (points.empty())
        return points;

    // The lowest point, and the rightmost of equally low ones, becomes the pivot. All others then
    // lie within half a turn of it, which lets the sign of the cross product sort them. Points in
    // the same direction go nearest first.
    const auto lowest = std::ranges::min_element(points, {}, [](Vec2 point) { return std::pair(point.y, -point.x); });
    std::rotate(points.begin(), lowest, lowest + 1);
    std::stable_sort(points.begin() + 1, points.end(), [pivot = points.front()](Vec2 a, Vec2 b) {
        const float cross = CrossProduct(a - pivot, b - pivot);
        return cross != 0 ? cross > 0 : SqrLength(a - pivot) < SqrLength(b - pivot);
    });
    return points;
}

Vec2 CalculateCenterOfMass(std::span<const Vec2> outline) {
    Vec2 sum(0);
    float doubleArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // Twice the signed area of the triangle with the origin. The square from (0,0) to (2,2)
        // sums to (24,24) with a double area of 8, so the centre is (1,1). Either direction of the
        // outline gives the same result, as the signs cancel.
        const float cross = CrossProduct(from, to);
        doubleArea += cross;
        sum += (from + to) * cross;
    }
    return sum / (3 * doubleArea);
}

Bound2D CalculateRectangleByCenterOfMass(std::span<const Vec2> outline, Vec2 center) {
    float radius = Infinity;
    Vec2 nearestEdge(0);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (const float distance = DistanceLineAndPoint(from, to, center); distance < radius) {
            radius = distance;
            nearestEdge = to - from;
        }
    }
    // Half the square's diagonal equals the radius, so its corners lie on the circle: radius 5
    // gives sides of about 7.07. One axis stands at right angles to the nearest edge. An empty
    // outline leaves the radius infinite, which CalculateBound rejects.
    return {center, {-nearestEdge.y, nearestEdge.x}, Vec2(radius * std::numbers::sqrt2_v<float>)};
}

}  // namespace plinth::danji::LargestInteriorRectangle
