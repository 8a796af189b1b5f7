#include "engine/render/pipeline/Mirror.h"

#include <glm/gtc/matrix_access.hpp>

namespace plinth::inline engine {
namespace {

// Of a large mesh: fewer triangles than this in a piece would cost more in draws than they spare in vertices.
std::size_t LargeMeshPiece(std::size_t) {
    return 512;
}

// Of a surface that shows the mirror image, to tell where on the screen it lies: a few pieces.
std::size_t SurfacePiece(std::size_t triangles) {
    return (triangles + 3) / 4;
}

/// A mesh's sub-meshes cut into runs of triangles, as many in each as `TrianglesPerPiece` gives for its triangles.
template <std::size_t (*TrianglesPerPiece)(std::size_t)>
struct Pieces : MeshCache {
    std::uint64_t version = 0;
    std::vector<TrianglePiece> pieces;
};

template <std::size_t (*TrianglesPerPiece)(std::size_t)>
std::span<const TrianglePiece> Cut(const DrawItem& item) {
    const Mesh& mesh = *item.mesh;
    if (item.indexCount < 6 * TrianglesPerPiece(item.indexCount / 3) || !item.joints.empty() || !mesh.Weights().empty())
        return {};

    auto& cache = mesh.Cache<Pieces<TrianglesPerPiece>>();
    if (cache.version != mesh.Version()) {
        cache.version = mesh.Version();
        cache.pieces.clear();
        const auto& indices = mesh.Triangles();
        const auto& positions = mesh.Positions();
        for (const SubMesh& subMesh : mesh.SubMeshes()) {
            const std::size_t end = subMesh.indexStart + subMesh.indexCount;
            const std::size_t size = 3 * std::max<std::size_t>(TrianglesPerPiece(subMesh.indexCount / 3), 1);
            for (std::size_t first = subMesh.indexStart; first < end; first += size) {
                const std::size_t count = std::min(size, end - first);
                Bounds bounds{positions[indices[first]], positions[indices[first]]};
                for (std::size_t i = first; i < first + count; ++i)
                    bounds.Encapsulate(positions[indices[i]]);
                cache.pieces.push_back({std::uint32_t(first), std::uint32_t(count), bounds});
            }
        }
    }

    const auto begin = std::ranges::lower_bound(cache.pieces, item.firstIndex, {}, &TrianglePiece::firstIndex);
    const auto end =
        std::ranges::lower_bound(cache.pieces, item.firstIndex + item.indexCount, {}, &TrianglePiece::firstIndex);
    // An item that does not start and end where pieces do is taken whole.
    if (begin == cache.pieces.end() || begin->firstIndex != item.firstIndex ||
        (end != cache.pieces.end() && end->firstIndex != item.firstIndex + item.indexCount))
        return {};
    return {begin, end};
}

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

void JoinRects(std::vector<Rect>& rects, std::size_t most) {
    const auto area = [](const Rect& rect) { return rect.Width() * rect.Height(); };
    const auto join = [](Rect a, const Rect& b) {
        a.Encapsulate(b);
        return a;
    };
    while (rects.size() > std::max<std::size_t>(most, 1)) {
        std::pair<std::size_t, std::size_t> best;
        float least = Infinity;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const float growth = area(join(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (growth < least) {
                    least = growth;
                    best = {i, j};
                }
            }
        }
        rects[best.first] = join(rects[best.first], rects[best.second]);
        rects.erase(rects.begin() + std::ptrdiff_t(best.second));
    }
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
    return Cut<LargeMeshPiece>(item);
}

void AddScreenRects(const Mat4& viewProjection, const DrawItem& item, std::vector<Rect>& rects) {
    // Pieces of one box give one rectangle, which is kept once.
    const auto add = [&](const Bounds& bounds) {
        if (const std::optional<Rect> rect = ScreenRectOf(viewProjection, bounds);
            rect && (rects.empty() || rects.back() != *rect))
            rects.push_back(*rect);
    };
    // The sub-meshes of a mesh that has several bound it well enough.
    const std::span<const TrianglePiece> pieces =
        item.entry->pose->parts.empty() ? Cut<SurfacePiece>(item) : std::span<const TrianglePiece>();
    const Mat4 meshToWorld = item.entry->pose->MeshToWorld();
    for (const TrianglePiece& piece : pieces)
        add(piece.bounds.Transformed(meshToWorld));
    if (pieces.empty())
        add(item.bounds);
}

}  // namespace plinth::inline engine
