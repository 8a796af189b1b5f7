/*
 * Draws the way onward as a spline of travelling marks. Start reads the way points once; ShowPath
 * asks FirstWayPointAhead where to join them and builds a new object with one node for each point
 * left. The spline reference is what tells that a hint is on show, and HidePath clears it.
 */
#include "modelhouse/walkthrough/ModelhouseMoveToPath.h"

#include "engine/assets/Fields.h"
#include "engine/paths/Spline.h"
#include "engine/scene/Scenes.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

namespace plinth::modelhouse {

namespace {

constexpr float MarkSpawnSeconds = 1, MarkSpeed = 1;

}  // namespace

// For way points at x = 0, 4 and 8, an avatar at 3 gets index 1, one at 5 gets index 2, and one at
// 7 gets none, as 8 is nearest.
std::optional<std::size_t> FirstWayPointAhead(Vec3 from, std::span<const Vec3> wayPoints) {
    if (wayPoints.empty())
        return std::nullopt;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < wayPoints.size(); ++i)
        if (Distance(from, wayPoints[i]) < Distance(from, wayPoints[nearest]))
            nearest = i;
    // This also keeps the index nearest + 1 below in range, so a single way point gives none.
    if (nearest + 1 >= wayPoints.size())
        return std::nullopt;
    // Less than a right angle between the way back to the avatar and the way on.
    if (Dot(from - wayPoints[nearest], wayPoints[nearest + 1] - wayPoints[nearest]) > 0)
        ++nearest;
    return nearest;
}

void ModelhouseMoveToPath::Construct(ModelhousePlayerController& owner) {
    controller = owner;
}

void ModelhouseMoveToPath::Describe(Fields& fields) {
    fields("draggableTemplate", draggableTemplate);
}

void ModelhouseMoveToPath::Start() {
    if (const Ref<SceneObject> root = Service<Scenes>().Find("WayPoints"))
        for (const Ref<SceneObject>& point : root->Children())
            wayPoints.push_back(point->Position());
}

void ModelhouseMoveToPath::ShowPath() {
    // Runs before the early returns, so an old hint goes even when no new one can be shown.
    HidePath();
    const Ref<SceneObject> player = controller ? controller->GetPlayer() : nullptr;
    if (!player)
        return;
    const Vec3 from = player->Position();
    const std::optional<std::size_t> first = FirstWayPointAhead(from, wayPoints);
    if (!first)
        return;

    SceneObject& path = SceneObject::Create("SplinePath", Object());
    path.SetPosition(from);
    Spline& marks = path.AddComponent<Spline>();
    marks.SpawnDelay = MarkSpawnSeconds;
    marks.MoveSpeed = MarkSpeed;
    marks.DraggableTemplate = draggableTemplate;
    marks.DraggableSplineEndAction = SplineEndAction::Destroy;
    for (std::size_t i = *first; i < wayPoints.size(); ++i)
        marks.AddNode().SetPosition(wayPoints[i]);
    spline = marks;
}

void ModelhouseMoveToPath::HidePath() {
    // Destroys the whole object that ShowPath made, not just its Spline component.
    if (spline)
        Destroy(spline->Object());
    spline = nullptr;
}

}  // namespace plinth::modelhouse
