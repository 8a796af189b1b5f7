#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <vector>

namespace plinth::inline engine {

/// What becomes of a mark that reaches the end of its spline.
enum class SplineEndAction { Respawn, Destroy };
constexpr auto EnumNames(SplineEndAction) {
    return std::array{"Respawn", "Destroy"};
}

/// A curve through its segments, in order, along which copies of a mark travel. Each segment is a child object with
/// two handles: "Handle1" pulls the curve as it comes in, "Handle2" as it goes out, each piece between two segments
/// being a cubic Bézier. A handle left on its segment is placed for the curve to run smoothly through it.
///
/// While active it spawns a copy of `DraggableTemplate` at the start at once and then every `SpawnDelay` seconds, under
/// its own object,
/// and moves the copies along at `MoveSpeed`. A copy that reaches the end is destroyed, or goes round again: then
/// spawning stops once the first copy has come round, so that they never pile up.
class Spline : public Component {
public:
    ~Spline() override;

    void Describe(Fields& fields) override;

    /// Appends a segment named "Spline<n>", at the end of the curve, with its handles on it; move it to its place.
    SceneObject& AddNode();

    /// The point `distance` along the curve, clamped to its ends; the start without a curve.
    Vec3 PointAt(float distance);
    float Length();
    /// The copies that are travelling, first spawned first.
    std::vector<Ref<SceneObject>> Marks() const;

    Ref<SceneObject> DraggableTemplate;
    float SpawnDelay = 1;
    float MoveSpeed = 1;
    SplineEndAction DraggableSplineEndAction = SplineEndAction::Respawn;
    std::vector<Ref<SceneObject>> Segments;

private:
    struct Mark {
        Ref<SceneObject> object;
        float distance = 0;
    };

    void Update() override;
    void OnDestroy() override;

    /// Samples the curve again when a segment or handle has moved.
    void Refresh();
    Vec3 Sample(float distance) const;
    void Spawn(float distance);
    void PlaceMark(const Mark& mark);

    std::vector<Mark> marks;
    float sinceSpawn = 0;
    bool cameRound = false, spawnedAny = false;
    std::vector<Vec3> controls, sampledControls;  // Four a piece: its ends and the points that its handles give.
    std::vector<Vec3> samples;
    std::vector<float> distances;  // Along the curve to each sample.
};

/// Makes splines known to templates and bundles.
void RegisterPathComponents();

}  // namespace plinth::inline engine
