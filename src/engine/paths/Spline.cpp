/*
 * Turns a chain of cubic curves into short straight steps and moves spawned copies along them by
 * distance travelled. `Refresh` gathers the control points from the segment objects and samples
 * anew only if they differ from the last ones. `PointAt` and `Length` refresh first, while
 * `Sample` reads the tables as they are. `Update` advances the marks, ends or wraps those past the
 * end, spawns new ones and places them all last. `samples` and `distances` grow in step, so one
 * index serves both.
 */
#include "engine/paths/Spline.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline engine {
namespace {

// Straight steps per piece of curve; marks move along them at an even speed.
constexpr int StepsPerPiece = 24;
// How far ahead and behind a mark looks to face along the curve.
constexpr float FacingReach = 0.05f;

Vec3 Bezier(const Vec3* points, float t) {
    // The weights add up to 1. At t = 0 just the first point counts and at t = 1 just the last, so
    // neighbouring pieces meet exactly.
    const float u = 1 - t;
    return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

/// Where a handle pulls the curve, or nothing when it has been left on its segment.
std::optional<Vec3> HandleOf(const SceneObject& segment, std::string_view name) {
    const Ref<SceneObject> handle = segment.FindChild(name);
    if (!handle || handle->Position() == segment.Position())
        return std::nullopt;
    return handle->Position();
}

}  // namespace

Spline::~Spline() = default;

void Spline::Describe(Fields& fields) {
    fields("DraggableTemplate", DraggableTemplate);
    fields("SpawnDelay", SpawnDelay);
    fields("MoveSpeed", MoveSpeed);
    fields("DraggableSplineEndAction", DraggableSplineEndAction);
    fields("Segments", Segments);
}

SceneObject& Spline::AddNode() {
    const Vec3 end = Segments.empty() || !Segments.back() ? Object().Position() : Segments.back()->Position();
    // The number is the present count, from "Spline0" on, so a name can recur once segments have
    // gone. The order along the curve comes from `Segments`, not from names.
    SceneObject& segment = SceneObject::Create(fmt::format("Spline{}", Segments.size()), Object());
    segment.SetPosition(end);
    SceneObject::Create("Handle1", segment);
    SceneObject::Create("Handle2", segment);
    Segments.emplace_back(segment);
    return segment;
}

Vec3 Spline::PointAt(float distance) {
    Refresh();
    return Sample(distance);
}

Vec3 Spline::Sample(float distance) const {
    // Fewer than two segments make no piece and so no samples.
    if (samples.empty())
        return Segments.empty() || !Segments.front() ? Object().Position() : Segments.front()->Position();
    if (distance <= 0)
        return samples.front();
    // The first entry is 0 and `distance` is above 0, so the entry found has one before it. With
    // distances 0, 2, 5 and a `distance` of 3, i is 2 and the point lies a third of the way from
    // sample 1 to sample 2.
    const auto after = std::ranges::upper_bound(distances, distance);
    if (after == distances.end())
        return samples.back();
    const std::size_t i = std::size_t(after - distances.begin());
    const float span = distances[i] - distances[i - 1];
    return Lerp(samples[i - 1], samples[i], span > 0 ? (distance - distances[i - 1]) / span : 0);
}

float Spline::Length() {
    Refresh();
    return distances.empty() ? 0 : distances.back();
}

std::vector<Ref<SceneObject>> Spline::Marks() const {
    std::vector<Ref<SceneObject>> objects;
    for (const Mark& mark : marks)
        objects.push_back(mark.object);
    return objects;
}

void Spline::Update() {
    const float deltaTime = Time::Delta();
    // This also refreshes the samples that `PlaceMark` reads below.
    const float length = Length();

    for (Mark& mark : marks) {
        if (!mark.object)
            continue;
        mark.distance += MoveSpeed * deltaTime;
        if (mark.distance < length)
            continue;
        if (DraggableSplineEndAction == SplineEndAction::Destroy) {
            Destroy(mark.object);
            mark.object = nullptr;
        } else {
            // Keeps the overshoot: 10.5 on a curve of length 10 goes on from 0.5. A length of 0
            // would make `fmod` return NaN.
            mark.distance = length > 0 ? std::fmod(mark.distance, length) : 0;
            cameRound = true;
        }
    }
    // Drops the marks ended above along with copies that were destroyed elsewhere.
    std::erase_if(marks, [](const Mark& mark) { return !mark.object; });

    const bool spawning = DraggableTemplate && !(cameRound && DraggableSplineEndAction == SplineEndAction::Respawn);
    if (spawning && !spawnedAny) {
        Spawn(0);
    } else if (spawning) {
        sinceSpawn += deltaTime;
        // A delay shorter than the frame is stretched to it, which holds spawning to about one
        // copy a frame.
        const float delay = std::max(SpawnDelay, deltaTime);
        while (sinceSpawn >= delay) {
            sinceSpawn -= delay;
            // The copy starts where it would be had it spawned on time. With a delay of 1 and 1.25
            // seconds gathered, it is 0.25 seconds along, so spacing doesn't depend on the frame
            // rate.
            Spawn(std::min(MoveSpeed * sinceSpawn, length));
        }
    }
    for (const Mark& mark : marks)
        PlaceMark(mark);
}

void Spline::OnDestroy() {
    for (const Mark& mark : marks)
        Destroy(mark.object);
    marks.clear();
}

void Spline::Refresh() {
    // The loop below dereferences segments unchecked, so destroyed ones must go first.
    std::erase_if(Segments, [](const Ref<SceneObject>& segment) { return !segment; });
    controls.clear();
    for (std::size_t i = 0; i + 1 < Segments.size(); ++i) {
        const SceneObject &from = *Segments[i], &to = *Segments[i + 1];
        const Vec3 start = from.Position(), end = to.Position();
        // Without handles, the tangent at a segment runs from its neighbour before to its neighbour after.
        const Vec3 before = i > 0 ? Segments[i - 1]->Position() : start;
        const Vec3 after = i + 2 < Segments.size() ? Segments[i + 2]->Position() : end;
        // A sixth of the way between the neighbours is a third of the tangent, which is where a
        // cubic's inner points lie. For segments at 0, 6 and 12, the first piece gets 0, 1, 4, 6.
        controls.insert(controls.end(), {start, HandleOf(from, "Handle2").value_or(start + (end - before) / 6.f),
                                         HandleOf(to, "Handle1").value_or(end - (after - start) / 6.f), end});
    }
    if (controls == sampledControls)
        return;
    sampledControls = controls;

    samples.clear();
    distances.clear();
    // Later pieces skip step 0, which is the end of the piece before: two pieces give 25 + 24 = 49
    // samples.
    for (std::size_t piece = 0; piece < controls.size(); piece += 4)
        for (int step = piece == 0 ? 0 : 1; step <= StepsPerPiece; ++step) {
            const Vec3 point = Bezier(&controls[piece], float(step) / StepsPerPiece);
            distances.push_back(samples.empty() ? 0 : distances.back() + Distance(samples.back(), point));
            samples.push_back(point);
        }
}

void Spline::Spawn(float distance) {
    spawnedAny = true;
    SceneObject& copy = Instantiate(*DraggableTemplate, Object());
    marks.push_back({copy, distance});
}

void Spline::PlaceMark(const Mark& mark) {
    SceneObject& object = *mark.object;
    object.SetPosition(Sample(mark.distance));
    // `Sample` clamps, so at either end the mark looks one way only. Where both points coincide it
    // keeps its facing.
    const Vec3 along = Sample(mark.distance + FacingReach) - Sample(mark.distance - FacingReach);
    if (SqrLength(along) > 0)
        object.SetForward(along);
}

void RegisterPathComponents() {
    RegisterContentComponents<Spline>();
}

}  // namespace plinth::inline engine
