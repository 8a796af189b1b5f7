/*
 * Turns scene queries into sweeps or boxes, searches the collision world with them and converts
 * what they meet into results that refer to colliders. The world is refreshed before it is
 * searched, and input that leads nowhere gives an empty result instead of an error. The world's
 * search picks the bodies near the path, and a callback then runs the exact test on each body's
 * shape. Callbacks that need just one hit shorten or empty the path they were given, which cuts
 * the rest of the search short.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/async/Workers.h"
#include "engine/physics/CollisionWorld.h"

namespace plinth::inline engine::Physics {

namespace {

using Body = CollisionWorld::Body;

constexpr std::size_t RaysPerJob = 64;

struct BodyHit : PlacedMesh::Hit {
    const Body* body = nullptr;

    // Equal distances are settled by the body's order, so the result does not depend on the order
    // in which the search visits bodies. Of two hits at distance 2 with orders 3 and 7, the one
    // with order 3 comes first.
    bool operator<(const BodyHit& other) const {
        return std::pair(distance, body->order) < std::pair(other.distance, other.body->order);
    }
};

const CollisionWorld& CurrentWorld() {
    auto& world = Service<CollisionWorld>();
    world.Refresh();
    return world;
}

/// None for a ray that leads nowhere.
std::optional<Sweep> ToSweep(const Ray& ray, float length, float radius = 0) {
    // The length test is written as a negation so that a NaN length fails it too; an infinite
    // length passes.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || ray.direction == Vec3(0) || !(length > 0 && radius >= 0))
        return {};
    // Widened before it is normalised: the square of a component such as 1e-30 would underflow to
    // zero in floats but not in doubles.
    return Sweep{ray.origin, glm::normalize(DVec3(ray.direction)), length, radius};
}

RaycastHit ToRaycastHit(const BodyHit& hit) {
    return {hit.point, hit.normal, float(hit.distance), hit.triangle, hit.body->collider};
}

bool Skips(const Body& body, QueryTriggers triggers) {
    return body.trigger && triggers == QueryTriggers::Ignore;
}

RaycastHit Nearest(const CollisionWorld& world, const std::optional<Sweep>& sweep, LayerMask layers,
                   QueryTriggers triggers) {
    if (!sweep)
        return {};

    std::optional<BodyHit> nearest;
    Segment path{sweep->origin, sweep->direction, 0, sweep->length};
    world.Search(path, DVec3(sweep->radius), layers, [&](const Body& body) {
        if (Skips(body, triggers))
            return;
        const auto hit = body.shape->Cast(*sweep);
        // The sweep keeps its full length, so a body visited later may still report a farther hit,
        // which this comparison discards.
        if (hit && (!nearest || BodyHit{*hit, &body} < *nearest)) {
            nearest = BodyHit{*hit, &body};
            // Bodies beyond this hit no longer matter. One at exactly this distance still lies on
            // the path, so a tie is left to the body order.
            path.end = hit->distance;
        }
    });
    return nearest ? ToRaycastHit(*nearest) : RaycastHit{};
}

RaycastHit First(const CollisionWorld& world, const std::optional<Sweep>& ray, LayerMask layers,
                 QueryTriggers triggers) {
    if (!ray)
        return {};

    RaycastHit first;
    Segment path{ray->origin, ray->direction, 0, ray->length};
    world.Search(path, DVec3(0), layers, [&](const Body& body) {
        if (Skips(body, triggers))
            return;
        if (const auto hit = body.shape->CastAny(*ray)) {
            first = ToRaycastHit({*hit, &body});
            path.end = -1;  // Empty, which ends the search.
        }
    });
    return first;
}

}  // namespace

RaycastHit Raycast(const Ray& ray, float maxDistance, LayerMask layers, QueryTriggers triggers) {
    return Nearest(CurrentWorld(), ToSweep(ray, maxDistance), layers, triggers);
}

RaycastHit Linecast(Vec3 start, Vec3 end, LayerMask layers, QueryTriggers triggers) {
    // The direction is normalised later, so the length has to be passed separately. Equal points
    // give length 0, which is a miss.
    return Raycast({start, end - start}, Distance(start, end), layers, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, QueryTriggers triggers) {
    const std::optional<Sweep> sweep = ToSweep(ray, maxDistance);
    if (!sweep)
        return {};

    std::vector<BodyHit> found;
    // This path is never shortened, unlike in Nearest, because every body along the ray is wanted.
    CurrentWorld().Search({sweep->origin, sweep->direction, 0, sweep->length}, DVec3(0), layers, [&](const Body& body) {
        if (Skips(body, triggers))
            return;
        if (const auto hit = body.shape->Cast(*sweep))
            found.push_back({*hit, &body});
    });
    std::sort(found.begin(), found.end());

    std::vector<RaycastHit> hits(found.size());
    std::ranges::transform(found, hits.begin(), ToRaycastHit);
    return hits;
}

std::vector<RaycastHit> RaycastBatch(std::span<const RaycastCommand> commands) {
    // Refreshed once, on the calling thread, before the jobs start; they then share the world as
    // const.
    const CollisionWorld& world = CurrentWorld();
    std::vector<RaycastHit> hits(commands.size());
    const auto cast = [&](std::size_t i) {
        const RaycastCommand& command = commands[i];
        const auto find = command.find == RaycastFind::Any ? First : Nearest;
        // Each job writes only the slots of its own indices in a vector sized beforehand, so no
        // lock is needed and results line up with commands.
        hits[i] = find(world, ToSweep(command.ray, command.maxDistance), command.layers, command.triggers);
    };
    ParallelFor(commands.size(), cast, RaysPerJob);
    return hits;
}

RaycastHit SphereCast(const Ray& path, float radius, float maxDistance, LayerMask layers, QueryTriggers triggers) {
    return Nearest(CurrentWorld(), ToSweep(path, maxDistance, radius), layers, triggers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                                      QueryTriggers triggers) {
    if (!IsFinite(center) || !IsFinite(halfExtents))
        return {};

    const OrientedBox box{center, glm::abs(halfExtents), glm::mat3_cast(rotation)};
    // Keyed by body order, which both sorts the result and keeps a body from being listed twice.
    std::map<std::uint64_t, Ref<Collider>> found;
    // Without a direction or length the path is a single point, widened by the axis-aligned box
    // around the turned one. Half extents of (1, 1, 1) turned 45 degrees about y reach about
    // (1.41, 1, 1.41).
    CurrentWorld().Search({.origin = center}, ReachOf(box.HalfAxes()), layers, [&](const Body& body) {
        if (!Skips(body, triggers) && body.shape->Overlaps(box, body.filled))
            found.emplace(body.order, body.collider);
    });

    const auto colliders = found | std::views::values;
    return {colliders.begin(), colliders.end()};
}

}  // namespace plinth::inline engine::Physics
