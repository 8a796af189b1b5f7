#pragma once

#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

#include <optional>

namespace plinth::inline engine {

/// Where a cast met a collider. A default one is a miss: it tests false, and its point and normal are zero.
struct RaycastHit {
    Vec3 point;
    /// For a ray, that of the face; for a sphere, from the point towards its centre.
    Vec3 normal;
    float distance = 0;
    /// Counted across sub-meshes; see `Mesh::SubMeshOfTriangle`.
    std::size_t triangleIndex = 0;
    Ref<Collider> collider;

    explicit operator bool() const { return bool(collider); }
    SceneObject& Object() const { return collider->Object(); }
};

/// Whether a query meets triggers. By default it passes through them, so that a zone does not stop the ground ray of
/// whoever walks into it; a tap that opens what a volume stands for asks for them.
enum class QueryTriggers { Ignore, Hit };

/// Which hit a ray of a batch reports.
enum class RaycastFind {
    Nearest,
    /// The first that the search comes to, which is found much sooner: for a caller that only asks whether the way is
    /// clear.
    Any,
};

/// One ray of a batch. A default one misses.
struct RaycastCommand {
    Ray ray;
    float maxDistance = Infinity;
    LayerMask layers;
    QueryTriggers triggers = QueryTriggers::Ignore;
    RaycastFind find = RaycastFind::Nearest;
};

/// Queries against the enabled colliders of active objects, as they are at the moment of the call. Main thread only.
///
/// Only front faces are hit, so a ray leaves a closed shape freely. Directions need not be of unit length; a zero one
/// misses. Hits are computed in double precision, so a ray may start very far away.
namespace Physics {

/// The nearest hit. The surface that the ray starts on does not count.
RaycastHit Raycast(const Ray& ray, float maxDistance = Infinity, LayerMask layers = LayerMask::All(),
                   QueryTriggers triggers = QueryTriggers::Ignore);
RaycastHit Linecast(Vec3 start, Vec3 end, LayerMask layers = LayerMask::All(),
                    QueryTriggers triggers = QueryTriggers::Ignore);
/// One hit for each collider on the way, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, LayerMask layers = LayerMask::All(),
                                   QueryTriggers triggers = QueryTriggers::Ignore);
/// The hit of each command, computed on several threads.
std::vector<RaycastHit> RaycastBatch(std::span<const RaycastCommand> commands);

/// The first thing that a moving sphere touches. A collider that it starts in does not stop it going deeper.
RaycastHit SphereCast(const Ray& path, float radius, float maxDistance = Infinity, LayerMask layers = LayerMask::All(),
                      QueryTriggers triggers = QueryTriggers::Ignore);

/// The colliders that touch a box, in the order in which they were enabled. A mesh collider is only its surface.
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                      LayerMask layers = LayerMask::All(),
                                      QueryTriggers triggers = QueryTriggers::Ignore);

}  // namespace Physics

}  // namespace plinth::inline engine
