#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace plinth::inline framework {

/// Runs routines one after another on a scene object of its own, for work that has no component to live on.
class FrameTaskRunner : public Component {
public:
    /// Starts a routine when its turn has come: `[this] { return Load(); }`.
    using Routine = std::function<Task<>()>;

    /// The first routine starts at once. After the last the object is destroyed, unless it is `kept`, in which case it
    /// also survives scene loads. A routine that fails is logged, and the rest never start.
    static FrameTaskRunner& CreateNew(std::string name, bool kept, std::vector<Routine> routines);
    /// With `autoDestroy`, a kept object is destroyed at the end too.
    static FrameTaskRunner& CreateNew(bool autoDestroy, std::string name, bool kept, std::vector<Routine> routines);
    /// The runner on the active object of that name.
    static Ref<FrameTaskRunner> Find(std::string_view name);

    /// Stops the running routine and drops the rest. The object is then the caller's to destroy.
    void StopAll();

    Event<> OnCompleteTasks;

private:
    Task<> Run(std::vector<Routine> routines, bool destroyWhenDone);

    bool stopped = false;
};

}  // namespace plinth::inline framework
