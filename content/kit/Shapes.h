#pragma once

#include "content/kit/Shape.h"

#include <optional>

// Unless it says otherwise, a shape is centred on the y axis and stands on y = 0. Boxes and extrusions repeat their
// texture once per unit; the other shapes show it once.

namespace plinth::content {

Shape Box(Vec3 size);
/// The box with these opposite corners.
Shape BoxBetween(Vec3 corner, Vec3 opposite);
/// `segments` is the number of faces that make each rounded edge.
Shape RoundedBox(Vec3 size, float radius, int segments = 3);
Shape BevelledBox(Vec3 size, float bevel);

Shape Cylinder(float radius, float height, int sides = 16);
/// Pointed when `topRadius` is 0.
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 16);
/// Centred on the origin.
Shape Ellipsoid(Vec3 radii, int sides = 16);
/// Turns a profile of (radius, y) about the y axis. Walking the profile upwards makes an outside, downwards an inside.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 16);

/// A round bar with closed ends along a path of two or more points. With `endRadius` it tapers.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 8, std::optional<float> endRadius = {});

/// A flat outline of (x, z) points, in either direction, facing up.
Shape Floor(const std::vector<Vec2>& outline);
/// The same outline raised into a closed solid.
Shape Extrusion(std::vector<Vec2> outline, float height);

/// An upright rectangle, seen from -z.
Shape Panel(Vec2 size);

/// A smooth sheet of `cells` quads. `pointAt` takes (u, v) in the unit square; seen from the front, u runs to the
/// right and v up, so terrain is `{u * width, height, v * depth}`.
Shape Surface(IVec2 cells, const std::function<Vec3(Vec2)>& pointAt);

}  // namespace plinth::content
