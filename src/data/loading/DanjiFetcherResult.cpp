/*
 * Destroys a result's scene objects, emptying each reference first so that a repeated release
 * finds none left.
 */
#include "data/loading/DanjiFetcherResult.h"

namespace plinth::inline data {

void DanjiFetcherResult::Release() {
    for (const Ref<SceneObject>& tile : std::exchange(GISInstances, {}))
        Destroy(tile);
    Destroy(std::exchange(HoModelRoot, {}));
    Destroy(std::exchange(StaticAssets, {}));
}

}  // namespace plinth::inline data
