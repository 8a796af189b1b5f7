/*
 * Builds a fan of triangles from the angles and radius of a sector, and gives the renderer a new
 * mesh whenever the sector differs from the one last built.
 */
#include "ui/widgets/CircularSectorMeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace plinth::inline ui {

Mesh CircularSector::Build() const {
    const float sweep = std::abs(degree), interval = std::abs(intervalDegree);
    // The count is rounded up, so the last segment may be narrower: a `degree` of 12 at intervals
    // of 5 gives 3 segments, with edges at 0, 5, 10 and 12.
    const std::uint32_t segments = interval > 0 ? CeilToInt(sweep / interval) : 0;

    std::vector<Vec3> positions{Vec3()};
    std::vector<Vec2> uvs{uvCenter};
    Indices triangles;
    for (std::uint32_t segment = 0; segment < segments; ++segment) {
        for (const std::uint32_t edge : {segment, segment + 1}) {
            const float angle = (beginOffsetDegree + std::copysign(std::min(edge * interval, sweep), degree)) * Deg2Rad;
            const Vec2 direction(std::cos(angle), std::sin(angle));
            positions.push_back(FromXZ(direction * radius));
            // A negative radius puts the vertex opposite to `direction`, so the texture's offset
            // is turned round with it.
            uvs.push_back(uvCenter + direction * (radius > 0 ? uvRadius : -uvRadius));
        }
        // Vertex 0 is the centre, and each segment adds two of its own: segment 1 has 3 and 4.
        // Their order depends on the sign of `degree`, so that the fan faces the same way
        // whichever way it sweeps.
        const std::uint32_t first = 2 * segment + 1, second = first + 1;
        triangles.insert(triangles.end(), {0, degree > 0 ? second : first, degree > 0 ? first : second});
    }

    Mesh mesh(std::move(positions), std::move(triangles), std::move(uvs));
    mesh.name = "CircularSectorMesh";
    return mesh;
}

void CircularSectorMeshRenderer::Describe(Fields& fields) {
    fields("degree", sector.degree);
    fields("intervalDegree", sector.intervalDegree);
    fields("beginOffsetDegree", sector.beginOffsetDegree);
    fields("radius", sector.radius);
    fields("uvRadius", sector.uvRadius);
    fields("uvCenter", sector.uvCenter);
}

void CircularSectorMeshRenderer::Update() {
    // `built` starts empty and so differs from any sector, which makes the first frame build a
    // mesh.
    if (std::exchange(built, sector) != sector)
        Object().Require<MeshRenderer>().mesh = std::make_shared<Mesh>(sector.Build());
}

}  // namespace plinth::inline ui
