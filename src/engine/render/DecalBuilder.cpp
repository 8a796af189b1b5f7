/*
 * Cuts mesh triangles to a unit box and gathers the pieces as one decal mesh in box space. The
 * constructor derives the matrices and limits, Add runs once per surface, and Finish moves the
 * lists out, so it comes last. Add skips a triangle that misses the box or leans too far, keeps
 * one whole that lies inside, and clips the rest. Both kinds of survivor go through Emit, which
 * keeps the vertex lists equally long.
 */
#include "engine/render/DecalBuilder.h"

#include <algorithm>

namespace plinth::inline engine {
namespace {

constexpr float Half = 0.5f;
const Bounds UnitBox{Vec3(-Half), Vec3(Half)};
constexpr std::uint32_t NotEmitted = ~0u;

/// Unlike `Normalized`, for vectors of any length: scales here run from hundredths to thousands.
Vec3 Direction(Vec3 v) {
    const double length = glm::length(glm::dvec3(v));
    return length > 0 ? Vec3(glm::dvec3(v) / length) : Vec3(0);
}

}  // namespace

// The box's matrix must be invertible. Angles are compared as cosines, so 60 degrees becomes 0.5,
// and the offset is turned from metres into box units: 0.01 m in a box 2 m tall is a lift of
// 0.005.
DecalBuilder::DecalBuilder(const Mat4& boxToWorld, float maxAngle, float offset)
    : worldToBox(glm::inverse(glm::dmat4(boxToWorld))),
      normalToWorld(glm::transpose(glm::dmat3(worldToBox))),
      reach(UnitBox.Transformed(boxToWorld)),
      up(Direction(boxToWorld[1])),
      leastFacing(std::cos(maxAngle * Deg2Rad)),
      lift(offset / Length(Vec3(boxToWorld[1]))) {}

void DecalBuilder::Add(const Mesh& mesh, const Mat4& meshToWorld) {
    const glm::dmat4 toBox = worldToBox * glm::dmat4(meshToWorld);
    const glm::mat3 normalToBox = glm::transpose(glm::inverse(glm::dmat3(toBox)));
    // A mirroring transform reverses the winding, and with it the face normal; swapping the last
    // two corners below turns both back.
    const bool mirrored = glm::determinant(toBox) < 0;

    std::vector<Vec3> points;
    for (const Vec3& position : mesh.Positions())
        points.emplace_back(toBox * glm::dvec4(position, 1));

    // Whole triangles go on sharing their vertices: the ground is drawn once for every layer of paint.
    Indices emitted(points.size(), NotEmitted);
    const Indices& indices = mesh.Triangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::array source{indices[i], indices[i + (mirrored ? 2 : 1)], indices[i + (mirrored ? 1 : 2)]};
        const std::array triangle{points[source[0]], points[source[1]], points[source[2]]};
        const Bounds bounds = Bounds::Of(triangle);
        const Vec3 faceNormal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
        if (!UnitBox.Intersects(bounds) || !Faces(faceNormal))
            continue;

        const auto corner = [&](std::uint32_t index) {
            return Corner{points[index], mesh.Normals().empty() ? faceNormal : normalToBox * mesh.Normals()[index]};
        };
        if (!UnitBox.Contains(bounds.min) || !UnitBox.Contains(bounds.max)) {
            AddClipped({corner(source[0]), corner(source[1]), corner(source[2])});
            continue;
        }
        for (const std::uint32_t index : source) {
            if (emitted[index] == NotEmitted)
                emitted[index] = Emit(corner(index));
            triangles.push_back(emitted[index]);
        }
    }
}

bool DecalBuilder::Faces(Vec3 boxNormal) const {
    const Vec3 normal = Direction(normalToWorld * boxNormal);
    // A degenerate triangle has no normal and is refused explicitly, because a limit beyond 90
    // degrees makes leastFacing negative, and a dot product of 0 would pass.
    return normal != Vec3(0) && Dot(normal, up) >= leastFacing;
}

std::uint32_t DecalBuilder::Emit(const Corner& corner) {
    positions.push_back(corner.position + axis::Up * lift);
    normals.push_back(Direction(corner.normal));
    uvs.push_back(XZ(corner.position) + Half);
    return std::uint32_t(positions.size() - 1);
}

void DecalBuilder::AddClipped(std::vector<Corner> polygon) {
    for (const Vec3& outward : {axis::Right, axis::Left, axis::Up, axis::Down, axis::Forward, axis::Back}) {
        std::vector<Corner> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner& from = polygon[i];
            const Corner& to = polygon[(i + 1) % polygon.size()];
            const float fromBeyond = Dot(from.position, outward) - Half;
            const float toBeyond = Dot(to.position, outward) - Half;

            if (fromBeyond <= 0)
                kept.push_back(from);
            // An edge is cut only where it strictly crosses the plane, so a corner lying on the
            // plane is not added twice. From x = 0.25 to x = 1, the distances -0.25 and 0.5 give t
            // = 1/3 and a new corner at x = 0.5.
            if (fromBeyond * toBeyond < 0) {
                const float t = fromBeyond / (fromBeyond - toBeyond);
                kept.push_back({Lerp(from.position, to.position, t), Lerp(from.normal, to.normal, t)});
            }
        }
        polygon = std::move(kept);
    }
    if (polygon.size() < 3)
        return;

    const auto first = std::uint32_t(positions.size());
    for (const Corner& corner : polygon)
        Emit(corner);
    // Clipping a triangle leaves a convex shape, so a fan from the first corner fills it: 5
    // corners give 3 triangles.
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        triangles.insert(triangles.end(), {first, first + i - 1, first + i});
}

Mesh DecalBuilder::Finish() {
    Mesh mesh;
    mesh.SetPositions(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace plinth::inline engine
