/*
 * Derives extra meshes from shapes that the building data already gives: a skirt down to the land,
 * the open sides of a prism and a heightened roof structure. The skirt and the roof structure move
 * the points of triangle lists, while the prism is indexed from its outline.
 */
#include "danji/buildings/geometry/DongShapes.h"

#include "danji/buildings/geometry/TriangleList.h"
#include "danji/buildings/geometry/UVHelper.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {

Mesh BuildSkirt(const Facade& facade, const std::function<float(Vec3)>& landHeightAt) {
    const float level = facade.mesh.LocalBounds().min.y;

    // What does not reach the land is pressed flat, and gives the skirt its lid.
    std::vector<Vec3> points;
    for (const FacadePolygon& polygon : facade.polygons) {
        const auto source = polygon.Slice(facade.mesh.Positions());
        const float bottom = polygon.bounds.min.y;
        if (EqualsApproximately(bottom, level)) {
            // With the level at 10 and the land at 7, a wall from 10 to 40 becomes one from 7 to
            // 10.
            for (Vec3 point : WithoutBottomFaces(source))
                points.push_back(WithY(point, point.y == bottom ? landHeightAt(point) : level));
        } else {
            for (Vec3 point : source)
                points.push_back(WithY(point, level));
        }
    }
    return Mesh::FromTriangleList(std::move(points));
}

Mesh BuildHull(std::span<const Vec2> outline, float bottom, float top) {
    std::vector<Vec3> points;
    Indices triangles;
    for (std::uint32_t corner = 0; corner < outline.size(); ++corner) {
        points.insert(points.end(), {FromXZ(outline[corner], bottom), FromXZ(outline[corner], top)});

        // Corner n owns vertex 2n at the bottom and 2n + 1 at the top. The modulo closes the ring:
        // of four corners, the last has 6 here and 0 next.
        const std::uint32_t here = 2 * corner, next = 2 * ((corner + 1) % outline.size());
        triangles.insert(triangles.end(), {here, next + 1, here + 1, here, next, next + 1});
    }
    return {std::move(points), std::move(triangles)};
}

Mesh BuildRoofTop(const Polygon& polygon) {
    std::vector<Vec3> points = WithoutBottomFaces(polygon);
    const Bounds bounds = Bounds::Of(points);
    // A structure from 0 to 4 gets its top at 6. A point at 1 goes to 3, as all above the lowest
    // rise equally.
    for (Vec3& point : points) {
        if (point.y != bounds.min.y)
            point.y += bounds.Size().y / 2;
    }

    Mesh mesh = Mesh::FromTriangleList(std::move(points));
    mesh.SetUvs(UVHelper::CreateUVForAroundBuilding(mesh.Normals()));
    return mesh;
}

}  // namespace plinth::danji
