/*
 * Implements the operations on a piece of a model, each of which builds a new mesh and leaves its
 * source alone. Simple edits replace one vertex array in a copy. Smooth and WithTiledUvs need
 * values that differ from face to face, so they split the mesh into separate triangles, change the
 * corners and weld equal ones together again. Join does the merging for `+` and Repeated.
 */
#include "content/kit/Shape.h"

#include "engine/geometry/MeshExtensions.h"

#include <map>

namespace plinth::content {

namespace {

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
};

/// A triangle with vertices of its own.
struct Face {
    std::array<Vertex, 3> corners;
    Vec3 normal;

    // The angle between the two edges that leave this corner, which Smooth uses as the face's
    // weight there.
    float AngleAt(int corner) const {
        const Vec3 origin = corners[corner].position;
        return Angle(glm::normalize(corners[(corner + 1) % 3].position - origin),
                     glm::normalize(corners[(corner + 2) % 3].position - origin));
    }
};

/// Equal for points that differ only by rounding, such as the two sides of a seam.
std::array<long, 3> Snapped(Vec3 v) {
    // Steps are about 0.00012 apart: 1 and 1.00001 both become 8191. Weld also compares normals,
    // texture coordinates and colours at this spacing.
    constexpr float StepsPerUnit = 8191;
    return {std::lround(v.x * StepsPerUnit), std::lround(v.y * StepsPerUnit), std::lround(v.z * StepsPerUnit)};
}

std::vector<Face> SplitIntoFaces(const Mesh& mesh) {
    std::vector<Face> faces;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        Face face;
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t index = mesh.Triangles()[i + corner];
            // Missing arrays get neutral values, so that each corner is complete and Weld can
            // compare it.
            face.corners[corner] = {mesh.Positions()[index], mesh.Normals().empty() ? Vec3(0) : mesh.Normals()[index],
                                    mesh.Uvs().empty() ? Vec2(0) : mesh.Uvs()[index],
                                    mesh.Colors().empty() ? colors::White : mesh.Colors()[index]};
        }

        const auto& [a, b, c] = face.corners;
        // The edges are normalized first so that the size of a triangle has no influence on
        // whether it counts as having area.
        face.normal = Normalized(Cross(Normalized(b.position - a.position), Normalized(c.position - a.position)));
        // Two corners that coincide at `a` leave an empty edge; `b` and `c` coinciding needs its
        // own test, since rounding can still give two nearly parallel edges a normal.
        if (face.normal != Vec3(0) && !Approximately(b.position, c.position))
            faces.push_back(face);
    }
    return faces;
}

/// Corners that agree in everything become one vertex.
Shape Weld(const std::vector<Face>& faces) {
    std::map<std::array<std::array<long, 3>, 4>, std::uint32_t> numbers;
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> tints;
    Indices triangles;
    for (const Face& face : faces)
        for (const auto& [position, normal, uv, color] : face.corners) {
            // The next free index is offered with each key and taken only if the key is new.
            // Corners with different normals or texture coordinates stay separate, which preserves
            // creases and texture seams.
            const auto [entry, isNew] = numbers.try_emplace(
                {Snapped(position), Snapped(normal), Snapped({uv, color.a}), Snapped({color.r, color.g, color.b})},
                std::uint32_t(positions.size()));
            triangles.push_back(entry->second);
            if (isNew) {
                positions.push_back(position);
                normals.push_back(normal);
                uvs.push_back(uv);
                tints.push_back(color);
            }
        }

    Mesh mesh(std::move(positions), std::move(triangles), std::move(uvs));
    mesh.SetNormals(std::move(normals));
    // An all-white shape stores no colours; SplitIntoFaces puts the white back when it is needed.
    if (std::ranges::any_of(tints, [](Color tint) { return tint != colors::White; }))
        mesh.SetColors(std::move(tints));
    return Shape(std::move(mesh));
}

// Ties go to y first, then x, so a 45 degree slope is textured like a floor. The signs flip
// between opposite faces so that neither shows the texture mirrored.
Vec2 ProjectAlongNearestAxis(Vec3 point, Vec3 normal) {
    const Vec3 weight = glm::abs(normal);
    if (weight.y >= weight.x && weight.y >= weight.z)
        return {point.x, normal.y > 0 ? point.z : -point.z};
    if (weight.x >= weight.z)
        return {normal.x > 0 ? point.z : -point.z, point.y};
    return {normal.z > 0 ? -point.x : point.x, point.y};
}

template <class T, class Function>
auto Mapped(const std::vector<T>& values, const Function& function) {
    std::vector<decltype(function(values[0]))> results(values.size());
    std::ranges::transform(values, results.begin(), function);
    return results;
}

}  // namespace

Shape Shape::Transformed(const Mat4& matrix) const {
    Shape result = *this;
    result.mesh.Transform(matrix);
    return result;
}

// The old normals no longer fit the moved points, so Smooth computes them anew; it also drops
// triangles that `place` has collapsed.
Shape Shape::Deformed(const std::function<Vec3(Vec3)>& place, float creaseDegrees) const {
    Shape result = *this;
    result.mesh.SetPositions(Mapped(mesh.Positions(), place));
    return result.Smooth(creaseDegrees);
}

// The first copy stays in place: three copies with a step of 2 lie at 0, 2 and 4. A negative count
// makes `reserve` throw.
Shape Shape::Repeated(int count, Vec3 step) const {
    std::vector<Shape> copies;
    copies.reserve(count);
    for (int i = 0; i < count; ++i)
        copies.push_back(Moved(step * float(i)));
    return Join(copies);
}

Shape Shape::InsideOut() const {
    Indices triangles = mesh.Triangles();
    FlipWinding(triangles);

    Shape result = *this;
    result.mesh.SetTriangles(std::move(triangles));
    // Winding and normals must turn together, or the visible side would be lit as if it faced
    // away.
    result.mesh.SetNormals(Mapped(mesh.Normals(), std::negate()));
    return result;
}

Shape Shape::Smooth(float creaseDegrees) const {
    std::vector<Face> faces = SplitIntoFaces(mesh);

    // Weighting each face by its angle at the point makes the result independent of how quads were split.
    std::map<std::array<long, 3>, std::vector<std::pair<Vec3, float>>> facesAround;
    for (const Face& face : faces)
        for (int corner = 0; corner < 3; ++corner)
            facesAround[Snapped(face.corners[corner].position)].emplace_back(face.normal, face.AngleAt(corner));

    // The tolerance lets faces in one plane still blend at a crease of 0, where rounding may put
    // their cosine just below 1.
    const float leastCosine = std::cos(creaseDegrees * Deg2Rad) - VectorTolerance;
    for (Face& face : faces)
        for (Vertex& corner : face.corners) {
            Vec3 sum(0);
            for (auto [normal, weight] : facesAround[Snapped(corner.position)])
                if (Dot(normal, face.normal) >= leastCosine)
                    sum += normal * weight;
            // Opposing normals can cancel out, as on a thin sheet with two sides smoothed at 180
            // degrees; the face's own normal then stands in.
            corner.normal = Length(sum) > VectorTolerance ? Normalized(sum) : face.normal;
        }
    return Weld(faces);
}

Shape Shape::WithNormals(const std::function<Vec3(Vec3)>& normalAt) const {
    Shape result = *this;
    result.mesh.SetNormals(Mapped(mesh.Positions(), [&](Vec3 position) { return Normalized(normalAt(position)); }));
    return result;
}

Shape Shape::Tinted(Color color) const {
    return Tinted([&](Vec3, Vec3) { return color; });
}

// Needs a normal for each vertex, as the walk over positions and normals ends with the shorter
// array. Earlier tints are replaced, not multiplied.
Shape Shape::Tinted(const std::function<Color(Vec3, Vec3)>& colorAt) const {
    std::vector<Color> tints(mesh.VertexCount());
    std::ranges::transform(mesh.Positions(), mesh.Normals(), tints.begin(), colorAt);

    Shape result = *this;
    result.mesh.SetColors(std::move(tints));
    return result;
}

Shape Shape::WithTiledUvs(float tileSize) const {
    std::vector<Face> faces = SplitIntoFaces(mesh);
    for (Face& face : faces)
        for (Vertex& corner : face.corners)
            corner.uv = ProjectAlongNearestAxis(corner.position, face.normal) / tileSize;
    return Weld(faces);
}

// With an area from (0.5, 0) to (1, 0.5), the coordinate (0.5, 0.5) moves to (0.75, 0.25).
Shape Shape::WithUvsIn(Rect area) const {
    Shape result = *this;
    result.mesh.SetUvs(Mapped(mesh.Uvs(), [&](Vec2 uv) { return area.min + uv * area.Size(); }));
    return result;
}

Shape Shape::operator+(const Shape& other) const {
    return Join(std::array{*this, other});
}

// Combines all meshes in one pass, whereas `+=` in a loop copies everything gathered so far each
// time.
Shape Shape::Join(std::span<const Shape> shapes) {
    std::vector<CombineInstance> instances;
    for (const Shape& shape : shapes)
        instances.push_back({std::make_shared<Mesh>(shape.mesh)});
    return Shape(std::move(*MeshExtensions::Combine(instances)));
}

}  // namespace plinth::content
