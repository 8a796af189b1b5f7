#include "engine/render/pipeline/Mirror.h"

#include <glm/gtc/matrix_access.hpp>

namespace plinth::inline engine {
namespace {

// Fewer triangles than this in a piece would cost more in draws than they spare in vertices.
constexpr std::size_t PieceTriangles = 512;

struct Pieces : MeshCache {
    std::uint64_t version = 0;
    std::vector<TrianglePiece> pieces;
};

Vec3 ReflectPoint(Vec3 point, const Plane& plane) {
    return point - 2 * plane.DistanceTo(point) * plane.normal;
}

Vec3 ReflectDirection(Vec3 direction, const Plane& plane) {
    return direction - 2 * Dot(direction, plane.normal) * plane.normal;
}

}  // namespace

View MirroredView(const View& view, const Plane& plane) {
    View mirrored = view;
    mirrored.position = ReflectPoint(view.position, plane);
    mirrored.rotation =
        LookRotation(ReflectDirection(view.Forward(), plane), ReflectDirection(view.rotation * axis::Up, plane));
    return mirrored;
}

// The near plane becomes the clip plane, and the far plane is tilted to pass through the frustum's far corner on the
// clip plane's side, which keeps all of the depth range in use.
std::optional<Mat4> ObliqueViewProjection(const View& view, const Plane& clip) {
    const Mat4 worldToView = view.WorldToView();
    Mat4 projection = view.lens.Projection(view.Aspect());
    const Vec4 plane = glm::transpose(glm::inverse(worldToView)) * Vec4(clip.normal, clip.offset);
    if (clip.DistanceTo(view.position) >= 0)
        return std::nullopt;

    const Vec4 corner = glm::inverse(projection) * Vec4(plane.x < 0 ? -1 : 1, plane.y < 0 ? -1 : 1, 1, 1);
    const Vec4 w = glm::row(projection, 3);
    const float along = glm::dot(plane, corner);
    if (!(along > 0) || !std::isfinite(along))
        return std::nullopt;

    projection = glm::row(projection, 2, plane * (2 * glm::dot(w, corner) / along) - w);
    return projection * worldToView;
}

// The box cut by the near plane has for corners those of its own in front of it and the points where its edges cross
// it; the rectangle round them on the screen holds all of it.
std::optional<Rect> ScreenRectOf(const Mat4& viewProjection, const Bounds& bounds) {
    const std::array<Vec3, 8> corners = bounds.Corners();
    std::array<Vec4, 8> clip;
    std::ranges::transform(corners, clip.begin(), [&](Vec3 corner) { return viewProjection * Vec4(corner, 1); });
    const auto inFront = [](const Vec4& point) { return point.z + point.w; };

    Vec2 low(Infinity), high(-Infinity);
    const auto add = [&](const Vec4& point) {
        // In front of the near plane of a lens, w is at least the near distance.
        const Vec2 place = Vec2(point) / std::max(point.w, 1e-6f);
        low = glm::min(low, place);
        high = glm::max(high, place);
    };
    for (int i = 0; i < 8; ++i) {
        if (inFront(clip[i]) >= 0)
            add(clip[i]);
        // The edges from this corner to those that differ from it in one axis.
        for (int axis = 1; axis < 8; axis <<= 1) {
            const Vec4 &a = clip[i], &b = clip[i | axis];
            if ((i & axis) == 0 && (inFront(a) >= 0) != (inFront(b) >= 0))
                add(glm::mix(a, b, inFront(a) / (inFront(a) - inFront(b))));
        }
    }
    const Rect rect{glm::max(low, Vec2(-1)), glm::min(high, Vec2(1))};
    return rect.min.x <= rect.max.x && rect.min.y <= rect.max.y ? std::optional(rect) : std::nullopt;
}

Frustum FrustumThrough(const Mat4& viewProjection, const Rect& part) {
    const Vec2 scale = 2.f / glm::max(part.Size(), Vec2(1e-6f));
    Mat4 enlarging(1);
    enlarging[0][0] = scale.x;
    enlarging[1][1] = scale.y;
    enlarging[3] = Vec4(-part.Center() * scale, 0, 1);
    return Frustum::From(enlarging * viewProjection);
}

std::span<const TrianglePiece> PiecesOf(const DrawItem& item) {
    const Mesh& mesh = *item.mesh;
    if (item.indexCount < 6 * PieceTriangles || !item.joints.empty() || !mesh.Weights().empty())
        return {};

    Pieces& cache = mesh.Cache<Pieces>();
    if (cache.version != mesh.Version()) {
        cache.version = mesh.Version();
        cache.pieces.clear();
        const auto& indices = mesh.Triangles();
        const auto& positions = mesh.Positions();
        for (const SubMesh& subMesh : mesh.SubMeshes()) {
            const std::size_t end = subMesh.indexStart + subMesh.indexCount;
            for (std::size_t first = subMesh.indexStart; first < end; first += 3 * PieceTriangles) {
                const std::size_t count = std::min(3 * PieceTriangles, end - first);
                const Vec3 start = positions[indices[first]];
                Bounds bounds{start, start};
                for (std::size_t i = first; i < first + count; ++i)
                    bounds.Encapsulate(positions[indices[i]]);
                cache.pieces.push_back({std::uint32_t(first), std::uint32_t(count), bounds});
            }
        }
    }

    const auto begin = std::ranges::lower_bound(cache.pieces, item.firstIndex, {}, &TrianglePiece::firstIndex);
    const auto end =
        std::ranges::lower_bound(cache.pieces, item.firstIndex + item.indexCount, {}, &TrianglePiece::firstIndex);
    // An item that does not start and end where pieces do is drawn whole.
    if (begin == cache.pieces.end() || begin->firstIndex != item.firstIndex ||
        (end != cache.pieces.end() && end->firstIndex != item.firstIndex + item.indexCount))
        return {};
    return {begin, end};
}

}  // namespace plinth::inline engine
