#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

/// Reuses objects that carry a `T`. Idle ones wait, inactive, under `shelf`, and go when it does.
template <std::derived_from<Component> T>
class Pool {
public:
    /// `make` creates an item under the given parent.
    Pool(SceneObject& shelf, std::function<T&(SceneObject& parent)> make) : shelf(shelf), make(std::move(make)) {}

    /// An active item, still under the shelf.
    T& Spawn() {
        while (!idle.empty() && !idle.back())
            idle.pop_back();
        if (idle.empty())
            idle.emplace_back(make(*shelf));

        T& item = *idle.back();
        idle.pop_back();
        item.Object().SetActive(true);
        return item;
    }

    /// Each spawned item may come back once.
    void Despawn(T& item) {
        item.Object().SetActive(false);
        item.Object().SetParent(shelf, Keep::Local);
        idle.emplace_back(item);
    }

private:
    Ref<SceneObject> shelf;
    std::function<T&(SceneObject&)> make;
    std::vector<Ref<T>> idle;
};

}  // namespace plinth::inline engine
