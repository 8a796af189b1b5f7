/*
 * Builds the tube that stands for a line, and rebuilds it only when the placed points or the width
 * change. CurrentMesh puts the points in world space, which is why the mesh needs no transform of
 * its own, and compares them with those of the last build before it calls Tube.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {
namespace {

constexpr std::uint32_t Sides = 6;

Mesh Tube(std::span<const Vec3> path, float radius) {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    Indices triangles;

    // Each ring is the one before, turned the shortest way, so that the tube does not twist.
    Quat frame;
    for (std::uint32_t i = 0; i < path.size(); ++i) {
        const Vec3 arriving = i > 0 ? Normalized(path[i] - path[i - 1]) : Vec3(0);
        const Vec3 leaving = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vec3(0);
        // The sum points midway between the two segments, so the ring at a bend is tilted evenly;
        // at an end one of them is zero and the other decides alone.
        frame = FromToRotation(frame * axis::Forward, arriving + leaving) * frame;

        for (std::uint32_t side = 0; side < Sides; ++side) {
            const float angle = 2 * Pi * float(side) / Sides;
            positions.push_back(path[i] + frame * Vec3(std::cos(angle), std::sin(angle), 0) * radius);
            uvs.emplace_back(float(i) / float(path.size() - 1), 0.5f);
            if (i == 0)
                continue;

            // The last side joins the first: in ring 1, side 5 has a = 11 and b = 6, which make
            // two triangles with 5 and 0 of the ring before.
            const std::uint32_t a = i * Sides + side, b = i * Sides + (side + 1) % Sides;
            triangles.insert(triangles.end(), {a - Sides, b - Sides, b, a - Sides, b, a});
        }
    }
    return Mesh(std::move(positions), std::move(triangles), std::move(uvs));
}

}  // namespace

const Mesh* LineRenderer::CurrentMesh() const {
    path.clear();
    for (const Vec3& point : points) {
        if (const Vec3 placed = worldSpace ? point : Object().TransformPoint(point); IsFinite(placed))
            path.push_back(placed);
    }
    if (path.size() < 2)
        return nullptr;
    if (loop)
        path.push_back(path.front());

    if (path != builtPath || width != builtWidth) {
        tube = Tube(path, width / 2);
        builtPath = path;
        builtWidth = width;
    }
    return &tube;
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", points);
    fields("width", width);
    fields("loop", loop);
    fields("worldSpace", worldSpace);
}

}  // namespace plinth::inline engine
