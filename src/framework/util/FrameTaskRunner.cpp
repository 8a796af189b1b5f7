/*
 * Runs a list of routines in sequence as one coroutine on a scene object created for it.
 * `CreateNew` makes the object, marks it to outlive scene loads if asked, and starts `Run`, which
 * awaits each routine and finally raises `OnCompleteTasks`.
 */
#include "framework/util/FrameTaskRunner.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace plinth::inline framework {

FrameTaskRunner& FrameTaskRunner::CreateNew(std::string name, bool kept, std::vector<Routine> routines) {
    return CreateNew(false, std::move(name), kept, std::move(routines));
}

FrameTaskRunner& FrameTaskRunner::CreateNew(bool autoDestroy, std::string name, bool kept,
                                            std::vector<Routine> routines) {
    SceneObject& object = SceneObject::Create(std::move(name));
    if (kept)
        Service<Scenes>().KeepAcrossLoads(object);

    auto& runner = object.AddComponent<FrameTaskRunner>();
    // An object that isn't kept is destroyed at the end whatever `autoDestroy` says.
    runner.StartRoutine(runner.Run(std::move(routines), autoDestroy || !kept));
    return runner;
}

Ref<FrameTaskRunner> FrameTaskRunner::Find(std::string_view name) {
    const Ref<SceneObject> object = Service<Scenes>().Find(name);
    return object ? object->GetComponent<FrameTaskRunner>() : nullptr;
}

void FrameTaskRunner::StopAll() {
    // Should `Run` still resume, as when a routine itself calls this, the flag keeps it from
    // starting the next one.
    stopped = true;
    StopRoutines();
}

// Takes the routines by value: a coroutine lambda reads its captures from the lambda object, which
// must live until the coroutine ends.
Task<> FrameTaskRunner::Run(std::vector<Routine> routines, bool destroyWhenDone) {
    for (const Routine& routine : routines) {
        co_await routine();
        // Leaves without destroying the object or raising the event.
        if (stopped)
            co_return;
    }

    if (destroyWhenDone)
        Destroy(Object());
    OnCompleteTasks.Raise();
}

}  // namespace plinth::inline framework
