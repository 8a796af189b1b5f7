/*
 * Builds the quad and the box from rectangular faces. Each face gets four vertices of its own, so
 * the box's sides share none and the normals calculated by `Mesh` stay flat.
 */
#include "engine/geometry/Primitives.h"

namespace plinth::inline engine {

namespace {

/// A rectangle as seen from its front, with vectors from its centre to the right and top sides.
struct Face {
    Vec3 center, right, up;
};

Mesh FromFaces(std::span<const Face> faces) {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    Indices triangles;
    for (const Face& face : faces) {
        // Offsets from the count before this face's corners are added. They follow as bottom left,
        // top left, top right and bottom right, clockwise from the front.
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            triangles.push_back(std::uint32_t(positions.size()) + corner);

        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Maps 0 and 1 to -1 and 1, so uv (0, 1) lands at center - right + up.
            positions.push_back(face.center + face.right * (2 * uv.x - 1) + face.up * (2 * uv.y - 1));
            uvs.push_back(uv);
        }
    }
    return {std::move(positions), std::move(triangles), std::move(uvs)};
}

}  // namespace

Mesh QuadMesh(Vec2 size) {
    const Face face[] = {{Vec3(0), {size.x / 2, 0, 0}, {0, size.y / 2, 0}}};
    return FromFaces(face);
}

Mesh BoxMesh(Vec3 size) {
    const Vec3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0}, z{0, 0, size.z / 2};
    const Face faces[] = {{-z, x, y}, {z, -x, y}, {x, z, y}, {-x, -z, y}, {y, x, z}, {-y, x, -z}};
    return FromFaces(faces);
}

}  // namespace plinth::inline engine
