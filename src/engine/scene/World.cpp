/*
 * Runs the hooks of components from lists that Enlist fills, and destroys objects and components
 * in two stages. The start run comes first for a component, as the update runs pass over one that
 * has not started. Destroy only queues its target; DestroyNow dismantles and expires it and parks
 * its owner in a dead list, and FinishDestruction works off the queues and frees what is parked.
 */
#include "engine/scene/World.h"

#include "engine/scene/HierarchyVersion.h"
#include "engine/system/Log.h"

#include <algorithm>

namespace plinth::inline engine {

void Destroy(const Ref<SceneObject>& object) {
    if (object)
        Service<World>().doomedObjects.push_back(object);
}

void Destroy(const Ref<Component>& component) {
    if (component)
        Service<World>().doomedComponents.push_back(component);
}

void DestroyImmediate(const Ref<SceneObject>& object) {
    if (object)
        Service<World>().DestroyNow(*object);
}

void DestroyImmediate(const Ref<Component>& component) {
    if (component)
        Service<World>().DestroyNow(*component);
}

void World::Enlist(Component& component) {
    Component::State& state = component.state;
    // A component enlisted twice before its start is listed twice; the exchange of `started` in
    // RunStarts still gives it one Start.
    if (!state.started)
        starting.emplace_back(component);
    // The flag records membership, so enlisting again adds no second entry, which would run the
    // hook twice a frame.
    if (state.updates && !std::exchange(state.inUpdates, true))
        updating.emplace_back(component);
    if (state.lateUpdates && !std::exchange(state.inLateUpdates, true))
        lateUpdating.emplace_back(component);
}

void World::RunStarts() {
    // The size is read anew each round, so what a Start enlists is started in the same pass.
    // Indexing withstands the growth of the list, which could invalidate iterators.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        if (component && component->state.running && !std::exchange(component->state.started, true))
            Guarded([&] { component->Start(); });
    }
    // Entries that were not running go too, unstarted, and have to be enlisted again.
    starting.clear();
}

void World::RunUpdates() {
    Run(updating, &Component::Update, &Component::State::updates, &Component::State::inUpdates);
}

void World::RunLateUpdates() {
    Run(lateUpdating, &Component::LateUpdate, &Component::State::lateUpdates, &Component::State::inLateUpdates);
}

void World::Run(std::vector<Ref<Component>>& list, void (Component::*hook)(), Flag wanted, Flag listed) {
    // The count is fixed beforehand, so components that a hook enlists wait for the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i].Get(); component && component->state.running && component->state.started)
            Guarded([&] { (component->*hook)(); });

    // The test also writes the membership flag: a dropped component gets false, so that Enlist can
    // add it again.
    std::erase_if(list, [&](const Ref<Component>& component) {
        return !component || !(component->state.*listed = component->state.running && component->state.*wanted);
    });
}

void World::DestroyNow(SceneObject& object) {
    object.held = true;
    object.RefreshLive();
    // The references are gathered before the loop, so each is checked again: one that has expired
    // or left this subtree meanwhile is passed over.
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Inactive::Include))
        if (component && component->Object().IsWithin(object))
            component->Dismantle();
    // Dismantling may have led to a nested destruction of this same object, which must not be
    // detached twice.
    if (object.IsExpired())
        return;

    object.ForEachDescendant([](SceneObject& dead) {
        dead.Expire();
        for (const auto& component : dead.components)
            component->Expire();
    });
    // The owner is parked rather than dropped, so the memory outlasts any code of the object that
    // is still on the call stack.
    deadObjects.push_back(object.Detach());
}

void World::DestroyNow(Component& component) {
    component.Dismantle();
    if (component.IsExpired())
        return;

    component.Expire();
    auto& siblings = component.Object().components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // The owner is moved out first, as erasing it in place would delete the component at once.
    deadComponents.push_back(std::move(*place));
    siblings.erase(place);
    MarkHierarchyChanged();
}

// Hooks and destructors may doom more.
void World::FinishDestruction() {
    while (!doomedComponents.empty() || !doomedObjects.empty() || !deadComponents.empty() || !deadObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            DestroyImmediate(component);
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {}))
            DestroyImmediate(object);
        // Destructors that add to the dead lists reach the fresh vector, not the one being
        // cleared.
        std::exchange(deadComponents, {}).clear();
        std::exchange(deadObjects, {}).clear();
    }
}

}  // namespace plinth::inline engine
