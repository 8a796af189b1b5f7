#pragma once

#include "data/records/WindowPoint.h"
#include "engine/scene/Component.h"

#include <vector>

namespace plinth::inline data {

/// Marks a level of a room type's interior model in its bundle.
class DanjiHoModelingMeta : public Component {
public:
    void Describe(Fields& fields) override;

    /// In the model's own coordinates.
    std::vector<WindowPoint> WindowPoints;
    /// The names of the catalogue's materials that draw the model's sub-meshes, in order.
    std::vector<std::string> Materials;
};

}  // namespace plinth::inline data
