#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace plinth::inline engine {
class Spline;
}

namespace plinth::modelhouse {

class ModelhousePlayerController;

/// The way onward, shown while the avatar stands still: marks that travel from the avatar along the rest of the
/// route, the children of "WayPoints" in their order.
class ModelhouseMoveToPath : public Component {
public:
    /// The hint starts from the avatar of `owner`.
    void Construct(ModelhousePlayerController& owner);
    void Describe(Fields& fields) override;

    /// Replaces the hint shown before; shows none when the avatar is nearest the last way point.
    void ShowPath();
    void HidePath();
    bool IsShown() const { return bool(spline); }

    /// The mark that travels along the way.
    Ref<SceneObject> draggableTemplate;

private:
    void Start() override;

    Ref<Spline> spline;
    Ref<ModelhousePlayerController> controller;
    std::vector<Vec3> wayPoints;
};

/// The first way point that the hint from `from` leads to, or none when the nearest is the last. Past the nearest
/// point, on the side of the next one, it leads on from the next.
std::optional<std::size_t> FirstWayPointAhead(Vec3 from, std::span<const Vec3> wayPoints);

}  // namespace plinth::modelhouse
