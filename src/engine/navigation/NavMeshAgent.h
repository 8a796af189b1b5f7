#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace plinth::inline engine {

/// Walks its object over the current navigation mesh (see `NavigationSystem`): along the shortest path to a
/// destination, turning towards where it goes, and slowing down so as to stop at the path's end. While enabled it also
/// keeps its object on the mesh: wherever anyone moves the object, it slides along the mesh's edges instead of leaving
/// it. Agents do not avoid each other.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    void Describe(Fields& fields) override;

    /// Plans the way to the mesh's point nearest `point` at the next update: one search for each call. When the
    /// point cannot be reached, the path ends as near it as the agent can get.
    void SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    /// Puts the agent at the mesh's point nearest `point` and forgets its path. False, and nothing moves, when
    /// there is no mesh near.
    bool Warp(Vec3 point);
    /// Moves by `offset` over the mesh, sliding along its edges. Off a mesh the object simply moves.
    void Move(Vec3 offset);
    void ResetPath();

    /// On a mesh, so that it can walk.
    bool IsOnNavMesh() const { return mesh != nullptr; }
    /// A destination was set and its path is not yet planned.
    bool PathPending() const { return pending; }
    /// Walking a path, or paused on one while stopped.
    bool HasPath() const { return next < corners.size(); }
    /// Nothing is planned or left to walk: the agent stands at the end of its path, however near the destination
    /// that lies, or no path could be found.
    bool HasArrived() const { return !pending && !HasPath(); }
    /// Of the last path planned.
    PathStatus Status() const { return status; }
    /// Along what is left of the path; infinite while it is pending.
    float RemainingDistance() const;
    /// The corners of the path from the agent's start to its end.
    const std::vector<Vec3>& Corners() const { return corners; }
    /// As moved in the last update, in metres a second.
    Vec3 Velocity() const { return velocity; }

    /// Most metres a second along a path.
    float speed = 3.5f;
    /// Most degrees a second that the object turns towards where it goes.
    float angularSpeed = 120;
    /// Metres a second squared, for starting and for braking.
    float acceleration = 8;
    /// The path ends this far short of its last corner.
    float stoppingDistance = 0;
    /// Slows down before the end, so as not to overshoot it.
    bool autoBraking = true;
    /// The object's origin stands this far above the surface.
    float baseOffset = 0;
    /// The size of the walker; the mesh is baked for it.
    float radius = 0.5f, height = 2;
    /// Keeps the path but does not walk it.
    bool isStopped = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    /// Finds the current mesh, and the agent's place on it when the mesh has changed. False when there is none.
    bool Attach();
    /// Takes the object back onto the mesh if someone has moved it.
    void FollowObject();
    void Walk(float step);
    void Turn(float deltaTime);
    void Place(const NavPoint& point);

    std::shared_ptr<NavMesh> mesh;
    NavPoint place;
    Vec3 placed;  // Where the agent last put its object, to tell when someone else moves it.
    Vec3 destination, velocity;
    float currentSpeed = 0;
    bool pending = false;
    PathStatus status = PathStatus::None;
    std::vector<Vec3> corners;
    std::size_t next = 0;
};

}  // namespace plinth::inline engine
