#include "engine/render/pipeline/Mirror.h"

#include <glm/gtc/matrix_access.hpp>

namespace plinth::inline engine {
namespace {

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

}  // namespace plinth::inline engine
