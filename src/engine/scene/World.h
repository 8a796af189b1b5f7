#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

/// Runs the frame hooks of components and destroys what was given to `Destroy`. Internal to the engine.
class World {
public:
    void Enlist(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void FinishDestruction();

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

private:
    using Flag = bool Component::State::*;
    static void Run(std::vector<Ref<Component>>& list, void (Component::*hook)(), Flag wanted, Flag listed);

    std::vector<Ref<Component>> starting, updating, lateUpdating;
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

}  // namespace plinth::inline engine
