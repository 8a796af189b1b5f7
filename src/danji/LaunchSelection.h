#pragma once

#include "engine/scene/Ref.h"

#include <span>

namespace plinth::inline framework {
struct LaunchOptions;
}
namespace plinth::inline data {
struct ItemData;
}

namespace plinth::danji {

class DanjiDongRenderer;
class DanjiHoRenderer;

/// The building, unit and listing that the launch options name, as far as they exist.
struct LaunchSelection {
    /// Buildings and units are matched by name ("101동", "301호"), or else by id. Loads the building's units if one is
    /// named.
    static LaunchSelection Find(const LaunchOptions& options, std::span<const Ref<DanjiDongRenderer>> dongs);

    Ref<DanjiDongRenderer> dong;
    Ref<DanjiHoRenderer> ho;
    const ItemData* item = nullptr;
};

}  // namespace plinth::danji
