/*
 * Walks an object over the current navigation mesh. Each update attaches to that mesh, takes in
 * any movement by other code, plans a pending path, then walks and turns. `place` is the agent's
 * point on the surface and `placed` the object position that went with it, so an object that is no
 * longer at `placed` was moved from outside. The path still to walk is `corners` from `next` on;
 * setting `next` to the size ends it but leaves the corners readable.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {
namespace {

// Slower than this, the agent is standing and keeps its heading.
constexpr float TurningSpeed = 1e-3f;

}  // namespace

NavMeshAgent::NavMeshAgent() {
    corners.reserve(NavMesh::MaxCorners);
}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Describe(Fields& fields) {
    fields("speed", speed);
    fields("angularSpeed", angularSpeed);
    fields("acceleration", acceleration);
    fields("stoppingDistance", stoppingDistance);
    fields("autoBraking", autoBraking);
    fields("baseOffset", baseOffset);
    fields("radius", radius);
    fields("height", height);
    fields("isStopped", isStopped);
}

void NavMeshAgent::SetDestination(Vec3 point) {
    destination = point;
    pending = true;
}

bool NavMeshAgent::Warp(Vec3 point) {
    const std::shared_ptr<NavMesh>& surface = Service<NavigationSystem>().Surface();
    if (!IsActiveAndEnabled() || !surface)
        return false;
    const std::optional<NavPoint> found = surface->Nearest(point - axis::Up * baseOffset);
    if (!found)
        return false;
    mesh = surface;
    ResetPath();
    Place(*found);
    return true;
}

void NavMeshAgent::Move(Vec3 offset) {
    if (!IsActiveAndEnabled() || !Attach()) {
        Object().SetPosition(Object().Position() + offset);
        return;
    }
    // Catches up with outside movement first, or the offset would start from an outdated `place`.
    FollowObject();
    Place(mesh->MoveAlong(place, place.position + offset));
}

void NavMeshAgent::ResetPath() {
    pending = false;
    corners.clear();
    next = 0;
    currentSpeed = 0;
    velocity = {};
}

float NavMeshAgent::RemainingDistance() const {
    if (pending)
        return Infinity;
    if (!HasPath())
        return 0;
    float total = Distance(place.position, corners[next]);
    for (std::size_t i = next + 1; i < corners.size(); ++i)
        total += Distance(corners[i - 1], corners[i]);
    return total;
}

void NavMeshAgent::OnEnable() {
    Attach();
}

void NavMeshAgent::OnDisable() {
    mesh.reset();
    ResetPath();
}

void NavMeshAgent::Update() {
    velocity = {};
    if (!Attach())
        return;
    // Comes before the planning, so a path it marks as pending is planned again in this same
    // update, from the new place.
    FollowObject();
    // Cleared before `RemainingDistance` is asked below, which would answer infinity while
    // pending.
    if (std::exchange(pending, false)) {
        status = mesh->FindPath(place, destination, corners);
        // Corner 0 is the start, where the agent already stands. An empty list gives 0, its size,
        // so there is nothing to walk.
        next = std::min<std::size_t>(1, corners.size());
        if (RemainingDistance() <= stoppingDistance)
            next = corners.size();
    }

    const float deltaTime = Time::Delta();
    if (!HasPath() || isStopped || deltaTime <= 0) {
        currentSpeed = 0;
        return;
    }
    const float rate = acceleration > 0 ? acceleration : Infinity;
    currentSpeed = MoveTowards(currentSpeed, speed, rate * deltaTime);
    // Stopping from speed v takes v * v / (2 * rate) metres, which limits the speed for the
    // distance left. At 8 metres a second squared, 1 m left allows 4 m/s and 0.25 m allows 2.
    if (autoBraking)
        currentSpeed = std::min(currentSpeed, std::sqrt(2 * rate * (RemainingDistance() - stoppingDistance)));

    const Vec3 before = place.position;
    Walk(currentSpeed * deltaTime);
    velocity = (place.position - before) / deltaTime;
    Turn(deltaTime);
}

void NavMeshAgent::LateUpdate() {
    if (IsOnNavMesh())
        FollowObject();
}

bool NavMeshAgent::Attach() {
    const std::shared_ptr<NavMesh>& surface = Service<NavigationSystem>().Surface();
    if (surface == mesh)
        return mesh != nullptr;

    // A path on another mesh means nothing here, but where it was going still does.
    if (HasPath())
        pending = true;
    // Cleared only now because `HasPath` above reads them. With `mesh` dropped as well, a search
    // that finds nothing is tried again at the next call.
    corners.clear();
    next = 0;
    mesh.reset();
    if (!surface)
        return false;
    const std::optional<NavPoint> found = surface->Nearest(Object().Position() - axis::Up * baseOffset);
    if (!found)
        return false;
    mesh = surface;
    Place(*found);
    return true;
}

void NavMeshAgent::FollowObject() {
    const Vec3 at = Object().Position();
    if (at == placed)
        return;
    Place(mesh->MoveAlong(place, at - axis::Up * baseOffset));
    if (HasPath() && !isStopped)
        SetDestination(destination);
}

// Spends `step` corner by corner: 0.5 m with the next corner 0.3 m away passes it and goes 0.2 m
// towards the one after. The mesh is then asked once, for the whole move.
void NavMeshAgent::Walk(float step) {
    Vec3 target = place.position;
    while (step > 0 && next < corners.size()) {
        const float toCorner = Distance(target, corners[next]);
        if (step < toCorner) {
            target += (corners[next] - target) * (step / toCorner);
            break;
        }
        step -= toCorner;
        target = corners[next++];
    }
    Place(mesh->MoveAlong(place, target));
    if (HasPath() && RemainingDistance() <= stoppingDistance)
        next = corners.size();
}

void NavMeshAgent::Turn(float deltaTime) {
    const Vec2 heading = XZ(velocity);
    if (Length(heading) < TurningSpeed)
        return;
    // With x first, a heading of (0, 1) is 0 degrees and (1, 0) is 90.
    const float wanted = glm::degrees(std::atan2(heading.x, heading.y));
    const float current = Object().EulerAngles().y;
    const float limit = angularSpeed * deltaTime;
    const float yaw = current + Clamp(DeltaAngle(current, wanted), -limit, limit);
    Object().SetRotation(AngleAxis(yaw, axis::Up));
}

void NavMeshAgent::Place(const NavPoint& point) {
    place = point;
    Object().SetPosition(point.position + axis::Up * baseOffset);
    // Read back rather than computed, so that rounding in the object cannot look like a move to
    // `FollowObject`.
    placed = Object().Position();
}

}  // namespace plinth::inline engine
