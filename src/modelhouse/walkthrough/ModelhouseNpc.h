#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::modelhouse {

/// Where a guide stands: one of the characters the visitor did not choose is put here when the tour starts.
class ModelhouseNpc : public Component {
public:
    void Describe(Fields& fields) override;

    /// The guide faces as this object does; without it, as the spawn point does.
    Ref<SceneObject> lookTransform;
};

}  // namespace plinth::modelhouse
