/*
 * Edits triangle meshes while keeping vertex channels, indices, sub-mesh ranges and bounds in
 * step. The setters check their input before they change a member, then store it and take a fresh
 * version number. Positions have to go in first, since triangles and the other channels are
 * checked against their count. Sub-meshes are runs of one shared index list, and `Describe`
 * derives the vertex range and box of a run, again whenever positions are set.
 */
#include "engine/geometry/Mesh.h"

#include "engine/geometry/Skeleton.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <numeric>
#include <stdexcept>

namespace plinth::inline engine {

namespace {

// Unlike `Normalized`, this keeps the direction of the tiny cross products of millimetre-sized triangles.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    // NaN fails the first test and infinity the second, so a degenerate sum becomes zero instead
    // of spreading NaN.
    return length > 0 && std::isfinite(length) ? v / length : Vec3(0);
}

}  // namespace

Mesh::Mesh(std::vector<Vec3> positions, Indices triangles, std::vector<Vec2> uvs) {
    SetPositions(std::move(positions));
    SetTriangles(std::move(triangles));
    SetUvs(std::move(uvs));
    RecalculateNormals();
}

Mesh Mesh::FromTriangleList(std::vector<Vec3> points) {
    // The count is read before the points are moved away. A count that is no multiple of 3 throws
    // in `CheckTriangles`.
    Indices triangles = SequentialIndices(points.size());
    return {std::move(points), std::move(triangles)};
}

std::span<const std::uint32_t> Mesh::Triangles(std::size_t subMesh) const {
    const SubMesh& part = subMeshes.at(subMesh);
    return std::span(indices).subspan(part.indexStart, part.indexCount);
}

std::size_t Mesh::SubMeshOfTriangle(std::size_t triangle) const {
    if (triangle >= TriangleCount())
        throw std::out_of_range(fmt::format("mesh \"{}\" has no triangle {}", name, triangle));

    // Steps back from the first sub-mesh that starts beyond the triangle's first index. With
    // starts 0, 6, 6 and counts 6, 0, 3, triangle 2 has index 6 and lands in the last one, so
    // empty sub-meshes are passed over.
    return std::ranges::upper_bound(subMeshes, triangle * 3, {}, &SubMesh::indexStart) - subMeshes.begin() - 1;
}

void Mesh::SetPositions(std::vector<Vec3> values) {
    // The sum is one past the highest vertex in use: a sub-mesh on vertices 2 to 5 gives 2 + 4 =
    // 6, so five positions are refused.
    for (const SubMesh& part : subMeshes)
        if (part.firstVertex + part.vertexCount > values.size())
            throw std::invalid_argument(fmt::format("the triangles of mesh \"{}\" need more vertices", name));

    if (values.size() != positions.size()) {
        normals.clear();
        uvs.clear();
        colors.clear();
        weights.clear();
        skin.reset();
    }
    positions = std::move(values);

    bounds = Bounds::Of(positions);
    // The runs stay the same, but their boxes must be measured again, which needs the new
    // positions already stored.
    for (SubMesh& part : subMeshes)
        part = Describe(part.indexStart, part.indexCount);
    version = NextVersion();
}

template <class T>
void Mesh::SetChannel(std::vector<T>& channel, std::vector<T> values) {
    if (!values.empty() && values.size() != positions.size())
        throw std::invalid_argument(
            fmt::format("{} values for the {} vertices of mesh \"{}\"", values.size(), positions.size(), name));

    channel = std::move(values);
    version = NextVersion();
}

void Mesh::SetNormals(std::vector<Vec3> values) {
    SetChannel(normals, std::move(values));
}

void Mesh::SetUvs(std::vector<Vec2> values) {
    SetChannel(uvs, std::move(values));
}

void Mesh::SetColors(std::vector<Color> values) {
    SetChannel(colors, std::move(values));
}

void Mesh::SetSkin(std::shared_ptr<const Skin> newSkin, std::vector<JointWeights> values) {
    // A null skin counts as having no joints, so weights passed with it are refused, even for
    // joint 0.
    const std::size_t joints = newSkin ? newSkin->bones.size() : 0;
    for (const JointWeights& vertex : values)
        for (std::uint16_t joint : vertex.joints)
            if (joint >= joints)
                throw std::invalid_argument(
                    fmt::format("joint {} is beyond the {} joints of the skin of mesh \"{}\"", joint, joints, name));

    // This can still throw over the number of values, so the old skin is kept until it has
    // succeeded.
    SetChannel(weights, std::move(values));
    skin = weights.empty() ? nullptr : std::move(newSkin);
}

void Mesh::SetTriangles(Indices triangles) {
    CheckTriangles(triangles);

    indices = std::move(triangles);
    // `Describe` reads the stored indices, so they go in first. An empty list still makes one
    // sub-mesh, with zero counts.
    subMeshes = {Describe(0, indices.size())};
    version = NextVersion();
}

void Mesh::AddSubMesh(std::span<const std::uint32_t> triangles) {
    CheckTriangles(triangles);

    const Indices added(triangles.begin(), triangles.end());  // The span may view this mesh's own indices.
    indices.insert(indices.end(), added.begin(), added.end());
    subMeshes.push_back(Describe(indices.size() - added.size(), added.size()));
    version = NextVersion();
}

void Mesh::Clear() {
    // The sub-meshes must go first, or `SetPositions` would refuse the empty list as too short for
    // them.
    indices.clear();
    subMeshes.clear();
    SetPositions({});
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(positions.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product is as long as twice the face's area, so summing it without normalizing
        // weights faces by size: a right triangle with legs 1 and 2 counts twice as much as one
        // with legs 1 and 1.
        const Vec3 face = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (std::uint32_t corner : {a, b, c})
            sums[corner] += face;
    }

    std::ranges::transform(sums, sums.begin(), Direction);
    SetNormals(std::move(sums));
}

void Mesh::Transform(const Mat4& matrix) {
    const glm::mat3 m(matrix);
    const bool mirrors = glm::determinant(m) < 0;
    // Swapping corners within a triangle leaves each sub-mesh's set of vertices alone, so the
    // ranges stay valid.
    if (mirrors)
        FlipWinding(indices);

    // The cofactors turn normals as the inverse transpose does, and exist for a flattening matrix too.
    const glm::mat3 cofactors(Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1]));
    // The cofactors are the inverse transpose times the determinant, so a mirror would turn
    // normals inward without the negation. For a scale of -1 in x they are diag(1, -1, -1), and a
    // +y normal goes to -y and back to +y.
    for (Vec3& normal : normals)
        normal = Direction(cofactors * (mirrors ? -normal : normal));

    std::vector<Vec3> moved = positions;
    for (Vec3& position : moved)
        position = MultiplyPoint(matrix, position);
    // The count is unchanged, so the other channels survive, while bounds and version are renewed.
    SetPositions(std::move(moved));
}

std::uint64_t Mesh::NextVersion() {
    static std::atomic<std::uint64_t> last;
    // One counter serves all meshes, on any thread. Counting before returning makes the first
    // number 1.
    return ++last;
}

void Mesh::CheckTriangles(std::span<const std::uint32_t> triangles) const {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument(fmt::format("{} indices do not make whole triangles", triangles.size()));
    // The maximum of an empty range is undefined, hence the first test.
    if (!triangles.empty() && std::ranges::max(triangles) >= positions.size())
        throw std::invalid_argument(fmt::format("index {} is beyond the {} vertices of mesh \"{}\"",
                                                std::ranges::max(triangles), positions.size(), name));
}

SubMesh Mesh::Describe(std::size_t indexStart, std::size_t indexCount) const {
    if (indexCount == 0)
        return {.indexStart = indexStart};

    const auto used = std::span(indices).subspan(indexStart, indexCount);
    Bounds box{positions[used[0]], positions[used[0]]};
    for (std::uint32_t index : used)
        box.Encapsulate(positions[index]);

    // The range covers gaps as well: indices 4, 7, 5 give a first vertex of 4 and a count of 4,
    // though vertex 6 is unused.
    const auto [first, last] = std::ranges::minmax(used);
    return {indexStart, indexCount, first, last - first + 1, box};
}

// Only copying is declared, so a moved-to mesh drops its caches here too.
Mesh::Caches& Mesh::Caches::operator=(const Caches&) noexcept {
    slots.clear();
    return *this;
}

std::unique_ptr<MeshCache>& Mesh::Caches::Slot(std::type_index type) {
    for (auto& [key, cache] : slots)
        if (key == type)
            return cache;
    // The reference lasts until another type adds a slot and the vector grows; the cache itself
    // stays where it is.
    return slots.emplace_back(type, nullptr).second;
}

Indices SequentialIndices(std::size_t count, std::size_t first) {
    Indices indices(count);
    std::iota(indices.begin(), indices.end(), std::uint32_t(first));
    return indices;
}

void FlipWinding(std::span<std::uint32_t> triangles) {
    // Swapping the last two corners turns 0, 1, 2 into 0, 2, 1. Leftover indices short of a
    // triangle are not touched.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        std::swap(triangles[i + 1], triangles[i + 2]);
}

}  // namespace plinth::inline engine
