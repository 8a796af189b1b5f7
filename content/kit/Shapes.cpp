/*
 * Builds the basic solids and sheets, most of them by bending a grid of quads. Lattice makes the
 * grid from a function that places each point, and the shapes differ in that function and in how
 * they shade the result. Parts that should meet at a sharp edge, such as a mantle and its caps,
 * are smoothed separately and joined afterwards. Columns have to run to the right as seen from the
 * front, or the surface faces the wrong way.
 */
#include "content/kit/Shapes.h"

#include "engine/geometry/Primitives.h"
#include "engine/geometry/Triangulation.h"

namespace plinth::content {

namespace {

/// Quads between the points of a lattice whose columns run to the right and rows upwards.
Shape Lattice(int columns, int rows, const std::function<Vec3(int column, int row)>& pointAt) {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    Indices triangles;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            // `above` is the point one row up, which is not added yet. With 4 columns, point 0 has
            // point 5 above it, and its quad becomes 0, 5, 6 and 0, 6, 1.
            const auto here = std::uint32_t(positions.size()), above = here + columns + 1;
            if (row < rows && column < columns)
                triangles.insert(triangles.end(), {here, above, above + 1, here, above + 1, here + 1});

            positions.push_back(pointAt(column, row));
            uvs.push_back(Vec2(column, row) / Vec2(columns, rows));
        }
    return Shape(Mesh(std::move(positions), std::move(triangles), std::move(uvs)));
}

/// A point of the unit circle, counter-clockwise from +x. Whole turns give exactly the same point.
Vec2 OnCircle(int step, int stepsPerTurn) {
    // Taking the remainder first makes the last column of a ring coincide exactly with the first,
    // which closes the seam.
    const double angle = 2 * std::numbers::pi * (step % stepsPerTurn) / stepsPerTurn;
    return {std::cos(angle), std::sin(angle)};
}

/// A sphere cut into eighths, which are pulled apart to the corners of the box.
Shape PulledSphere(Vec3 size, float radius, int segments) {
    // A radius beyond half the smallest side would turn the inner box inside out.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 inner = size / 2.f - radius;
    // Each quarter has one point more than it has segments, because its last direction is used
    // again by the next quarter. The two added rows are the middles of the bottom and top faces.
    const int perQuarter = segments + 1, topRow = 2 * perQuarter + 1;

    return Lattice(4 * perQuarter, topRow, [&](int column, int row) {
        if (row == 0 || row == topRow)
            return Vec3(0, row == 0 ? 0 : size.y, 0);

        const int quarter = column / perQuarter % 4, half = (row - 1) / perQuarter;
        // With 3 segments, columns 3 and 4 both point along step 3 of 12, but belong to different
        // corners; the quad between them is a flat side of the box.
        const Vec2 around = OnCircle(quarter * segments + column % perQuarter, 4 * segments);
        // The lower half climbs from -90 degrees to 0 and the upper from 0 to 90, so the level
        // direction also occurs twice and the walls span the gap.
        const Vec2 upwards = OnCircle((half + 3) * segments + (row - 1) % perQuarter, 4 * segments);
        const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, half ? 1 : -1, quarter < 2 ? 1 : -1);
        return Vec3(0, size.y / 2, 0) + corner * inner + FromXZ(around * upwards.x, upwards.y) * radius;
    });
}

/// For each point of a path, a rotation that aims +y along it and twists as little as possible.
std::vector<Quat> FramesAlong(const std::vector<Vec3>& path) {
    std::vector<Quat> frames;
    Quat frame;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 arriving = path[i] - path[i == 0 ? 0 : i - 1];
        const Vec3 leaving = path[std::min(i + 1, path.size() - 1)] - path[i];
        // At a bend the sum points midway between both directions; at either end one part is zero.
        // Turning the previous frame rather than starting afresh keeps the twist small.
        // Neighbouring points must differ, and the path must not double straight back.
        frame = FromToRotation(frame * axis::Up, Normalized(arriving) + Normalized(leaving)) * frame;
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

Shape Box(Vec3 size) {
    return BoxBetween({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2});
}

Shape BoxBetween(Vec3 corner, Vec3 opposite) {
    // Texture coordinates come after the move, so boxes side by side continue one pattern.
    return Shape(BoxMesh(glm::abs(opposite - corner))).Moved((corner + opposite) / 2.f).WithTiledUvs();
}

Shape RoundedBox(Vec3 size, float radius, int segments) {
    // The core keeps a sliver of its size even for a large radius. Normals point away from its
    // nearest point: straight out on the sides, fanning round the edges. The radius must be above
    // 0, or surface and core would coincide.
    const Bounds box = Bounds::FromCenter({0, size.y / 2, 0}, glm::max(size - 2 * radius, size * 1e-3f));
    const auto outwards = [&](Vec3 point) { return glm::normalize(point - box.ClosestPoint(point)); };
    return PulledSphere(size, radius, segments).WithNormals(outwards).WithTiledUvs();
}

Shape BevelledBox(Vec3 size, float bevel) {
    return PulledSphere(size, bevel, 1).Flat().WithTiledUvs();
}

Shape Cylinder(float radius, float height, int sides) {
    return Cone(radius, radius, height, sides);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    // Neighbouring sides meet at no more than 360 / sides degrees, so this blends them even when
    // there are few: 6 sides meet at 60 and get a crease of 61.
    const Shape mantle = Lathe({{bottomRadius, 0}, {topRadius, height}}, sides).Smooth(360.f / float(sides) + 1);
    // The bottom profile runs outwards to face down, the top one inwards to face up. With a radius
    // of 0 a cap has no area, and Smooth drops it.
    return mantle + Lathe({{0, 0}, {bottomRadius, 0}}, sides) + Lathe({{topRadius, height}, {0, height}}, sides);
}

Shape Ellipsoid(Vec3 radii, int sides) {
    const int rings = std::max(sides / 2, 2);
    const Shape sphere = Lattice(sides, rings, [&](int column, int row) {
        const Vec2 meridian = OnCircle(row, 2 * rings);
        return FromXZ(OnCircle(column, sides) * meridian.y, -meridian.x);
    });
    return sphere.Smooth(180).Scaled(radii);
}

// Needs at least two profile points. The default crease of 50 leaves the sides faceted below 8,
// since 7 sides meet at about 51 degrees.
Shape Lathe(const std::vector<Vec2>& profile, int sides) {
    const auto pointAt = [&](int column, int row) {
        return FromXZ(OnCircle(column, sides) * profile[row].x, profile[row].y);
    };
    return Lattice(sides, int(profile.size()) - 1, pointAt).Smooth();
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides, std::optional<float> endRadius) {
    const std::vector<Quat> frames = FramesAlong(path);
    const int last = int(path.size()) - 1;
    const auto rim = [&](int column, int row) {
        // The taper goes by point number, not by length: the middle one of three points gets the
        // mean radius wherever it lies.
        const float localRadius = Lerp(radius, endRadius.value_or(radius), float(row) / float(last));
        return path[row] + frames[row] * FromXZ(OnCircle(column, sides) * localRadius);
    };

    // The caps run from centre to rim at the start and from rim to centre at the end, so that both
    // face outwards.
    const Shape start = Lattice(sides, 1, [&](int column, int row) { return row ? rim(column, 0) : path[0]; });
    const Shape end = Lattice(sides, 1, [&](int column, int row) { return row ? path[last] : rim(column, last); });
    return Lattice(sides, last, rim).Smooth(180) + (start + end).Flat();
}

Shape Floor(const std::vector<Vec2>& outline) {
    std::vector<Vec3> positions;
    positions.reserve(outline.size());
    for (Vec2 point : outline)
        positions.push_back(FromXZ(point));
    return Shape(Mesh(std::move(positions), TriangulatePolygon(outline))).WithTiledUvs();
}

Shape Extrusion(std::vector<Vec2> outline, float height) {
    // The walls face outwards only if the outline runs counter-clockwise.
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);

    const auto wallPoint = [&](int column, int row) {
        return FromXZ(outline[column % outline.size()], float(row) * height);
    };
    // Gentle enough to round off arcs, but not the corners of an octagon.
    constexpr float WallCrease = 35;
    const Shape walls = Lattice(int(outline.size()), 1, wallPoint).Smooth(WallCrease), floor = Floor(outline);
    // The lower floor is turned over to face down. Tiling comes last, replacing the walls' 0 to 1
    // coordinates.
    return (walls + floor.InsideOut() + floor.Moved({0, height, 0})).WithTiledUvs();
}

Shape Panel(Vec2 size) {
    return Shape(QuadMesh(size)).Moved({0, size.y / 2, 0});
}

Shape Surface(IVec2 cells, const std::function<Vec3(Vec2)>& pointAt) {
    // With 4 by 2 cells, column 1 of row 1 asks for (0.25, 0.5). Both counts must be at least 1.
    return Lattice(cells.x, cells.y, [&](int column, int row) { return pointAt(Vec2(column, row) / Vec2(cells)); });
}

}  // namespace plinth::content
