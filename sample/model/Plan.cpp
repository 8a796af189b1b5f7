/*
 * Turns placed rectangles and lists of points into outlines and lines. Shapes are built around the
 * origin in their own axes, then pass through a Place, which turns them before it moves them.
 * Smooth and Offset reach neighbouring points through PointAt, so the same loops serve open and
 * closed paths. A path counts as closed only if its last point equals its first exactly, as Closed
 * makes it.
 */
#include "sample/model/Plan.h"

namespace plinth::sample {
namespace {

constexpr int StepsPerCorner = 8;
constexpr int StepsPerSpan = 10;

bool IsClosed(const Path& path) {
    return path.size() > 2 && path.front() == path.back();
}

/// The point at `index`, which may lie beyond either end: a closed path wraps, an open one repeats its end.
Vec2 PointAt(const Path& path, int index) {
    const int last = int(path.size()) - 1;
    // A closed path holds its first point twice, so it wraps by its size minus one: with five
    // points, index -1 gives point 3, not the duplicate at 4.
    return path[IsClosed(path) ? (index + last) % last : std::clamp(index, 0, last)];
}

Vec2 OnCircle(float turns) {
    return {std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi)};
}

}  // namespace

Vec2 Place::operator()(Vec2 local) const {
    const float sin = std::sin(yaw * Deg2Rad), cos = std::cos(yaw * Deg2Rad);
    return position + Vec2(local.x * cos + local.y * sin, local.y * cos - local.x * sin);
}

Outline Footprint::Corners() const {
    const Vec2 half = size / 2.f;
    return {place(-half), place(Vec2(half.x, -half.y)), place(half), place(Vec2(-half.x, half.y))};
}

Outline Footprint::Rounded(float radius) const {
    const Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The arc centres lie in from the corners by the radius, which must not exceed half the
        // shorter side, or they would change places.
        const Vec2 centre = quadrants[corner] * (size / 2.f - radius);
        for (int step = 0; step <= StepsPerCorner; ++step)
            outline.push_back(place(centre + radius * OnCircle((corner + float(step) / StepsPerCorner) / 4)));
    }
    return outline;
}

Outline Footprint::Ellipse() const {
    constexpr int Steps = 6 * StepsPerCorner;
    Outline outline;
    for (int step = 0; step < Steps; ++step)
        outline.push_back(place(OnCircle(float(step) / Steps) * size / 2.f));
    return outline;
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

Rect Around(std::span<const Vec2> points) {
    // The inverted start lets the first point set both corners; with no points the rectangle stays
    // inverted.
    Rect rect{Vec2(Infinity), Vec2(-Infinity)};
    for (Vec2 point : points)
        rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    return rect;
}

Rect Cell(const Rect& rect, IVec2 counts, IVec2 index, float gap) {
    // There is one gap fewer than there are cells, so one is added before dividing: width 10 in
    // two columns with gap 1 gives a pitch of 5.5 and cells of 4.5.
    const Vec2 pitch = (rect.Size() + gap) / Vec2(counts);
    return Rect::FromSize(rect.min + pitch * Vec2(index), pitch - gap);
}

Path Closed(Outline outline) {
    outline.push_back(outline.front());
    return outline;
}

Path Smooth(const Path& points) {
    Path curve;
    for (int span = 0; span + 1 < int(points.size()); ++span) {
        const Vec2 a = PointAt(points, span - 1), b = points[span], c = points[span + 1], d = PointAt(points, span + 2);
        for (int step = 0; step < StepsPerSpan; ++step) {
            const float t = float(step) / StepsPerSpan;
            curve.push_back(b + t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // Each span stops short of its end, where the next one starts, so the last point is still to
    // be added.
    curve.push_back(points.back());
    return curve;
}

Path Offset(const Path& path, float distance) {
    Path beside;
    for (int i = 0; i < int(path.size()); ++i) {
        const Vec2 heading =
            Normalized(Normalized(path[i] - PointAt(path, i - 1)) + Normalized(PointAt(path, i + 1) - path[i]));
        beside.push_back(path[i] + Vec2(heading.y, -heading.x) * distance);
    }
    return beside;
}

Outline Stroke(const Path& path, float width) {
    Outline outline = Offset(path, width / 2);
    const Path left = Offset(path, -width / 2);
    // The left side runs backwards, so that both sides form one counter-clockwise loop.
    outline.insert(outline.end(), left.rbegin(), left.rend());
    return outline;
}

std::vector<Place> Along(const Path& path, float spacing) {
    std::vector<Place> places;
    // `next` counts from the start of the current segment and carries over to the following one:
    // spacing 4 on two segments of 5 gives places at 2 and 6. The spacing must be positive, or the
    // inner loop would not end.
    float next = spacing / 2;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 step = path[i] - path[i - 1];
        const float length = Length(step);
        for (; next < length; next += spacing)
            places.push_back({path[i - 1] + step * (next / length), std::atan2(step.x, step.y) * Rad2Deg});
        next -= length;
    }
    return places;
}

}  // namespace plinth::sample
