#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/Polygon.h"
#include "engine/scene/Component.h"

namespace plinth::danji {

/// The cyan glow over the selected unit. Destroy its object to remove it.
class DanjiSelectedHoRenderer final : public Component {
public:
    /// Makes one, already glowing, on a new child of `building`.
    static DanjiSelectedHoRenderer& Create(const DanjiServices& services, SceneObject& building,
                                           const Polygon& coordinates);
};

}  // namespace plinth::danji
