/*
 * Collects shapes in slots, one for each material, and joins each slot into a sub-mesh when the
 * mesh is asked for. Two parallel lists hold the slots, so the material at an index belongs to the
 * shapes at the same index, and ToMesh keeps that order. InSquares rebuilds both lists: it cuts
 * triangles into polygons along x and then z, sorts the pieces by grid square, and turns each
 * square's pieces back into a shape.
 */
#include "content/kit/Model.h"

#include "engine/geometry/MeshExtensions.h"

#include <map>
#include <ranges>

namespace plinth::content {
namespace {

struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

using Polygon = std::vector<Corner>;

// The normal is rescaled, since a blend of two unit vectors is shorter than 1 unless they are
// equal.
Corner Between(const Corner& a, const Corner& b, float t) {
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)), Lerp(a.uv, b.uv, t),
            Lerp(a.color, b.color, t)};
}

/// Cuts a convex polygon in two where a coordinate of its points crosses `at`.
std::pair<Polygon, Polygon> Cut(const Polygon& polygon, int axis, float at) {
    Polygon below, above;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        // A point on the line has distance 0 and counts as above.
        const float da = a.position[axis] - at, db = b.position[axis] - at;
        (da < 0 ? below : above).push_back(a);
        if ((da < 0) != (db < 0)) {
            // From 2 to 6 with a cut at 3 the distances are -1 and 3, so t is 0.25. The signs
            // differ here, so the divisor cannot be zero. Both halves get the same corner, which
            // leaves no gap between them.
            const Corner cut = Between(a, b, da / (da - db));
            below.push_back(cut);
            above.push_back(cut);
        }
    }
    return {below, above};
}

// Sums the cross products of a fan around the first corner; with fewer than three corners the
// result is 0.
float Area(const Polygon& polygon) {
    Vec3 twice{};
    for (std::size_t i = 2; i < polygon.size(); ++i)
        twice += Cross(polygon[i - 1].position - polygon[0].position, polygon[i].position - polygon[0].position);
    return Length(twice) / 2;
}

/// A convex polygon cut along the lines of a grid of `size` on one axis.
std::vector<Polygon> Sliced(Polygon polygon, int axis, float size) {
    const auto coordinate = [axis](const Corner& corner) { return corner.position[axis]; };
    const auto [low, high] = std::ranges::minmax(polygon | std::views::transform(coordinate));
    std::vector<Polygon> slices;
    // Starts at the first line strictly above the lowest point, and stops before one that merely
    // touches the highest. From 5 to 25 with a size of 10, it cuts at 10 and 20 and yields three
    // slices.
    for (float line = (std::floor(low / size) + 1) * size; line < high; line += size) {
        auto [below, above] = Cut(polygon, axis, line);
        slices.push_back(std::move(below));
        polygon = std::move(above);
    }
    slices.push_back(std::move(polygon));
    // A cut through a corner or along an edge can leave a sliver without area, which would only
    // add empty triangles.
    std::erase_if(slices, [](const Polygon& slice) { return slice.size() < 3 || Area(slice) < 1e-8f; });
    return slices;
}

Shape ShapeOf(const std::vector<Polygon>& polygons, bool hasUvs, bool hasColors) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    Indices triangles;
    for (const Polygon& polygon : polygons) {
        const auto first = std::uint32_t(positions.size());
        for (const Corner& corner : polygon) {
            positions.push_back(corner.position);
            normals.push_back(corner.normal);
            uvs.push_back(corner.uv);
            colors.push_back(corner.color);
        }
        // A fan around the first corner, which works because the pieces are convex. Four corners
        // starting at index 10 give 10, 11, 12 and 10, 12, 13.
        for (std::uint32_t i = 2; i < polygon.size(); ++i)
            triangles.insert(triangles.end(), {first, first + i - 1, first + i});
    }
    Mesh mesh(std::move(positions), std::move(triangles));
    mesh.SetNormals(std::move(normals));
    if (hasUvs)
        mesh.SetUvs(std::move(uvs));
    if (hasColors)
        mesh.SetColors(std::move(colors));
    return Shape(std::move(mesh));
}

}  // namespace

Model& Model::Add(const std::string& material, Shape shape) {
    // An empty shape must not open a slot, or its material would get a sub-mesh without triangles.
    if (shape.AsMesh().TriangleCount() == 0)
        return *this;

    const std::size_t slot = std::ranges::find(materials, material) - materials.begin();
    if (slot == materials.size()) {
        materials.push_back(material);
        shapesByMaterial.emplace_back();
    }
    shapesByMaterial[slot].push_back(std::move(shape));
    return *this;
}

// Shapes go into the slot of the same material where there is one, so the chairs of a dining table
// add no further sub-meshes.
Model& Model::Add(const Model& other, const Mat4& placement) {
    for (std::size_t slot = 0; slot < other.materials.size(); ++slot)
        Add(other.materials[slot], Shape::Join(other.shapesByMaterial[slot]).Transformed(placement));
    return *this;
}

// Belongs after the last Add: materials repeat from here on, and Add puts a shape into the first
// slot that has its material, whichever square that is.
Model& Model::InSquares(float size) {
    std::vector<std::string> squareMaterials;
    std::vector<std::vector<Shape>> squareShapes;
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        // Held by value, as the joined shape is a temporary.
        const Mesh mesh = Shape::Join(shapesByMaterial[slot]).AsMesh();
        const bool hasUvs = !mesh.Uvs().empty(), hasColors = !mesh.Colors().empty();
        const auto corner = [&](std::uint32_t index) {
            return Corner{mesh.Positions()[index], mesh.Normals()[index], hasUvs ? mesh.Uvs()[index] : Vec2(),
                          hasColors ? mesh.Colors()[index] : colors::White};
        };
        // An ordered map, so that the squares come out in the same order each time.
        std::map<std::pair<int, int>, std::vector<Polygon>> squares;
        const Indices& indices = mesh.Triangles();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            for (Polygon& column :
                 Sliced({corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2])}, 0, size))
                for (Polygon& piece : Sliced(std::move(column), 2, size)) {
                    // A corner may lie exactly on a grid line and so fit two squares, but the mean
                    // of the corners lies inside the piece's own. Rounding down keeps negative
                    // squares apart: -20 with a size of 500 gives -1, not 0.
                    Vec3 middle{};
                    for (const Corner& point : piece)
                        middle += point.position / float(piece.size());
                    squares[{int(std::floor(middle.x / size)), int(std::floor(middle.z / size))}].push_back(
                        std::move(piece));
                }
        }
        for (const auto& [square, polygons] : squares) {
            squareMaterials.push_back(materials[slot]);
            squareShapes.push_back({ShapeOf(polygons, hasUvs, hasColors)});
        }
    }
    materials = std::move(squareMaterials);
    shapesByMaterial = std::move(squareShapes);
    return *this;
}

MeshPtr Model::ToMesh() const {
    std::vector<CombineInstance> parts;
    parts.reserve(shapesByMaterial.size());
    for (const std::vector<Shape>& shapes : shapesByMaterial)
        parts.push_back({std::make_shared<Mesh>(Shape::Join(shapes).AsMesh())});
    return MeshExtensions::CombineAsSubMeshes(parts);
}

}  // namespace plinth::content
