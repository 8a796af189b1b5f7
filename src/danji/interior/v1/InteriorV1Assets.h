#pragma once

#include <memory>
#include <vector>

namespace plinth::inline engine {
class Material;
}

namespace plinth::danji {

/// The catalogue's part for interiors that come as models in bundles.
struct InteriorV1Assets {
    /// What those models may name in their `DanjiHoModelingMeta`.
    std::vector<std::shared_ptr<Material>> HoModelMaterials;
};

}  // namespace plinth::danji
