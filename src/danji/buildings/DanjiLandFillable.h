#pragma once

#include "data/records/DanjiData.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace plinth::danji {

/// Something that stands on the land: a building of the complex, or of a neighbouring one.
class DanjiLandFillable : public Component {
public:
    /// The corners of its footprint.
    virtual std::span<const Vec3> GetBoundPoints() const = 0;
    virtual float GroundHeight() const = 0;
    virtual BuildingId Id() const = 0;
    /// Also while it is hidden.
    virtual Bounds WorldBounds() const = 0;
    virtual void Do() {}

    /// The land above or below each point that has any, in order.
    static std::vector<Vec3> GetLandPoints(std::span<const Vec3> points);

    /// The convex hull of its land fill, clockwise from above. The ground sets it.
    std::vector<Vec2> outlineHull;
};

}  // namespace plinth::danji
