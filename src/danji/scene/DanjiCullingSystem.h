#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <span>

namespace plinth::danji {

/// Hides what the camera cannot see, a batch each frame.
class DanjiCullingSystem : public Tracked {
public:
    /// The trees that the last complete pass of the window view found in sight.
    std::span<const Vec3> VisibleTreePositions() const { return visibleTrees; }

private:
    std::vector<Vec3> visibleTrees;
};

}  // namespace plinth::danji
