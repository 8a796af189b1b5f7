/*
 * Builds floors and walls from a line of points. The walls come from Band, which joins a lower and
 * an upper line into a strip: EdgeMesh uses one strip, and BoundaryMesh combines five into two
 * faces, a top and two ends. FloorMesh triangulates the outline on the ground plane, while its
 * vertices keep their heights.
 */
#include "danji/environment/facilities/geometry/OutlineMeshes.h"

#include "engine/geometry/MeshExtensions.h"
#include "engine/geometry/Triangulation.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {
namespace {

using Line = std::vector<Vec3>;

Line Raised(std::span<const Vec3> line, float height) {
    Line raised;
    for (Vec3 point : line)
        raised.push_back(point + axis::Up * height);
    return raised;
}

/// Quads between two lines of as many points.
MeshPtr Band(std::span<const Vec3> lower, std::span<const Vec3> upper) {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    Indices triangles;

    float metres = 0;
    for (std::uint32_t i = 0; i < lower.size(); ++i) {
        if (i > 0) {
            metres += Distance(lower[i - 1], lower[i]);
            // Point i owns vertices 2i (lower) and 2i + 1 (upper), so the step to i = 1 adds the
            // triangles 0, 1, 2 and 2, 1, 3.
            triangles.insert(triangles.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
        }
        positions.insert(positions.end(), {lower[i], upper[i]});
        uvs.insert(uvs.end(), {{metres, 0}, {metres, 1}});
    }
    return std::make_shared<Mesh>(std::move(positions), std::move(triangles), std::move(uvs));
}

}  // namespace

MeshPtr FloorMesh(std::span<const Vec3> outline) {
    const std::vector<Vec2> ground = GroundPoints(outline);
    return std::make_shared<Mesh>(Line(outline.begin(), outline.end()), TriangulatePolygon(ground), ground);
}

MeshPtr EdgeMesh(std::span<const Vec3> outline, float height) {
    return Band(outline, Raised(outline, height));
}

MeshPtr BoundaryMesh(std::span<const Vec3> outline, float height, float thickness) {
    if (outline.size() < 2)
        return std::make_shared<Mesh>();

    const Vec3 middle = Average(outline);
    const std::span<const Vec3> outer = outline.first(outline.size() - 1);
    Line inner;
    // The push is level, so a slope does not thin the wall: with the middle 3 and 4 metres off in
    // x and z, a thickness of 1 moves the point by 0.6 and 0.8.
    for (Vec3 point : outer)
        inner.push_back(point + Normalized(ProjectXZ(middle - point)) * thickness);

    const Line outerTop = Raised(outer, height), innerTop = Raised(inner, height);
    // The order of the lines decides which way a strip faces, so the inner face runs from top to
    // bottom, opposite to the outer one.
    const CombineInstance sides[] = {{Band(outer, outerTop)},
                                     {Band(outerTop, innerTop)},
                                     {Band(innerTop, inner)},
                                     {EdgeMesh(Line{inner.front(), outer.front()}, height)},
                                     {EdgeMesh(Line{outer.back(), inner.back()}, height)}};
    return MeshExtensions::Combine(sides);
}

}  // namespace plinth::danji
