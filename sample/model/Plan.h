#pragma once

#include "engine/math/Shapes.h"

#include <vector>

namespace plinth::sample {

// Plans are seen from above, in metres: a point's x is east and its y is north, the scene's z.

/// The corners of an area, counter-clockwise; the first is not repeated.
using Outline = std::vector<Vec2>;
/// Points joined by straight lines.
using Path = std::vector<Vec2>;

/// A position and a heading. As in the scene, positive yaw turns north towards east.
struct Place {
    Vec2 position;
    float yaw = 0;

    /// From this place's own axes to those of the plan.
    Vec2 operator()(Vec2 local) const;
    Place operator()(const Place& local) const { return {(*this)(local.position), yaw + local.yaw}; }
};

/// A turned rectangle, centred on its place. Its front is the side that faces south at yaw 0.
struct Footprint {
    Place place;
    Vec2 size;

    static Footprint Of(const Rect& rect) { return {{rect.Center()}, rect.Size()}; }

    /// From the front left corner.
    Outline Corners() const;
    Outline Rounded(float radius) const;
    Outline Ellipse() const;
    Footprint Grown(float margin) const { return {place, size + 2 * margin}; }
    /// A rectangle given in this one's own axes.
    Footprint Part(Vec2 centre, Vec2 partSize) const { return {{place(centre), place.yaw}, partSize}; }
};

Rect Grown(const Rect& rect, float margin);
Rect Around(std::span<const Vec2> points);
/// One of the cells of `rect`, cut into `counts` columns and rows with `gap` between them.
Rect Cell(const Rect& rect, IVec2 counts, IVec2 index, float gap = 0);

/// The outline with its first point repeated at the end.
Path Closed(Outline outline);
/// A smooth line through the points; a closed path gives a closed curve.
Path Smooth(const Path& points);
/// The line that runs beside `path`; a positive distance is to its right, which for an outline is outside.
Path Offset(const Path& path, float distance);
/// The area that a line of this width covers.
Outline Stroke(const Path& path, float width);
/// Places at even distances along a path, heading along it.
std::vector<Place> Along(const Path& path, float spacing);

}  // namespace plinth::sample
