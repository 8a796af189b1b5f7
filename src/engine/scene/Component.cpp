/*
 * Derives a component's running state from its enabled flag, its object and whether it is
 * dismantled, and calls the hooks on each change. Refresh compares the wanted state with the
 * present one, so repeated calls do nothing more.
 */
#include "engine/scene/Component.h"

#include "engine/scene/HierarchyVersion.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {

void Component::SetEnabled(bool value) {
    if (state.enabled == value)
        return;
    state.enabled = value;
    Refresh();
}

TaskHandle Component::StartRoutine(Task<> routine) {
    return owningObject->IsLive() && !state.dismantled ? routineScope.Run(std::move(routine)) : TaskHandle{};
}

void Component::Create() {
    if (state.created || state.dismantled || !owningObject->IsLive())
        return;
    state.created = true;
    Guarded([&] { OnCreate(); });
}

void Component::Refresh() {
    Create();

    const bool present = owningObject->IsLive() && !state.dismantled;
    if (state.running != (present && state.enabled)) {
        // Flipped before the hook runs, so a hook that calls SetEnabled compares with the new
        // state.
        state.running = !state.running;
        TellComponentWatcher(*this);
        if (state.running)
            Service<World>().Enlist(*this);
        Guarded([&] { state.running ? OnEnable() : OnDisable(); });
    }
    if (!owningObject->IsLive())
        StopRoutines();
}

void Component::Dismantle() {
    if (std::exchange(state.dismantled, true))
        return;
    // With `dismantled` already set, this creates nothing and stops a running component, so
    // OnDisable comes before OnDestroy.
    Refresh();
    StopRoutines();
    if (state.created)
        Guarded([&] { OnDestroy(); });
}

}  // namespace plinth::inline engine
