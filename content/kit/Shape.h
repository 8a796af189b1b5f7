#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/math/Rotation.h"

#include <functional>

namespace plinth::content {

/// A piece of a model. Every operation returns a new shape, so they chain: `Box(size).Rotated(0, 30, 0).Moved(place)`.
class Shape {
public:
    Shape() = default;
    explicit Shape(Mesh mesh) : mesh(std::move(mesh)) {}

    Shape Transformed(const Mat4& matrix) const;
    Shape Moved(Vec3 offset) const { return Transformed(TRS(offset)); }
    /// About the origin, in degrees.
    Shape Rotated(float pitch, float yaw, float roll) const { return Transformed(TRS({}, Euler(pitch, yaw, roll))); }
    Shape Scaled(Vec3 factors) const { return Transformed(TRS({}, {}, factors)); }
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    /// Moves each vertex to where `place` says, and shades the result as `Smooth` does.
    Shape Deformed(const std::function<Vec3(Vec3)>& place, float creaseDegrees = DefaultCrease) const;

    /// This shape and its mirror image across x = 0, or z = 0.
    Shape MirroredInX() const { return *this + Scaled({-1, 1, 1}); }
    Shape MirroredInZ() const { return *this + Scaled({1, 1, -1}); }
    /// `count` copies, each `step` further than the last.
    Shape Repeated(int count, Vec3 step) const;
    /// Facing the other way.
    Shape InsideOut() const;
    Shape TwoSided() const { return *this + InsideOut(); }

    /// Blends the shading of faces that meet at less than the crease angle, and drops triangles without area.
    Shape Smooth(float creaseDegrees = DefaultCrease) const;
    Shape Flat() const { return Smooth(0); }
    /// Sets the normals by position; foliage looks soft with those of a sphere.
    Shape WithNormals(const std::function<Vec3(Vec3)>& normalAt) const;

    /// Vertex colours, which multiply the material's.
    Shape Tinted(Color color) const;
    Shape Tinted(const std::function<Color(Vec3 position, Vec3 normal)>& colorAt) const;
    /// Projects the texture onto each face along the nearest axis, repeating every `tileSize` units.
    Shape WithTiledUvs(float tileSize = 1) const;
    /// Maps the texture coordinates' unit square onto `area`: a cell of an atlas, or several repeats.
    Shape WithUvsIn(Rect area) const;

    Shape operator+(const Shape& other) const;
    Shape& operator+=(const Shape& other) { return *this = *this + other; }
    /// Faster than `+=` for hundreds of shapes.
    static Shape Join(std::span<const Shape> shapes);

    const Mesh& AsMesh() const { return mesh; }

private:
    static constexpr float DefaultCrease = 50;

    Mesh mesh;
};

}  // namespace plinth::content
