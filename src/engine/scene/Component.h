#pragma once

#include "engine/async/TaskScope.h"
#include "engine/scene/Ref.h"

namespace plinth::inline engine {

class Collider;
class Fields;
class SceneObject;

/// Which placement stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// Behaviour or data attached to a scene object, which owns it. Components are default-constructed; collaborators
/// arrive through a `Construct` method, before any hook. An exception that leaves a hook is logged.
///
/// Hooks never run in a template. To use `Object()`, include "engine/scene/SceneObject.h", which includes this.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *owningObject; }

    bool Enabled() const { return state.enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`: enabled, on an active object, in a scene.
    bool IsActiveAndEnabled() const { return state.running; }

    /// Lists the fields that templates may set and that clones copy; see "engine/assets/Fields.h".
    /// An override calls its base class's first.
    virtual void Describe(Fields&) {}

    /// Keeps a routine going until it ends, or the object is deactivated or destroyed. On an inactive object it gets
    /// no further than its first wait.
    TaskHandle StartRoutine(Task<> routine);
    void StopRoutines() { routineScope.StopAll(); }

protected:
    /// Once, when the object first becomes active, even if this component is disabled. All that become active together
    /// are created before any of them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update` or `LateUpdate`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}
    /// A collider of this object and `other` began or stopped overlapping, where one of them is a trigger and one
    /// belongs to a `Rigidbody`. Checked once a frame, after updates. Disabling either collider ends the overlap
    /// without an exit.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // The rest are also called while the component is disabled, and in templates. They must not change the hierarchy.

    /// The fields of the whole template or copy have been set. Parents come before their children.
    virtual void OnFieldsSet() {}
    /// The world placement has changed. Not called again until someone has read it.
    virtual void OnMoved() {}
    virtual void OnLayerChanged() {}
    /// The object has a new direct parent.
    virtual void OnParentChanged(Keep) {}
    /// A direct child was added, removed or reordered.
    virtual void OnChildrenChanged() {}

private:
    friend class Cloner;
    friend class CollisionWorld;
    friend class SceneObject;
    friend class TemplateLoader;
    friend class World;

    // Private so that no override calls them: reaching one takes the component off that list for good.
    virtual void Update() { state.updates = false; }
    virtual void LateUpdate() { state.lateUpdates = false; }

    void Create();
    void Refresh();
    void Dismantle();

    struct State {
        bool enabled = true, created = false, running = false, started = false, dismantled = false;
        bool updates = true, lateUpdates = true, inUpdates = false, inLateUpdates = false;
    } state;
    SceneObject* owningObject = nullptr;
    std::unique_ptr<Component> (*makeSameType)() = nullptr;
    TaskScope routineScope;
};

}  // namespace plinth::inline engine
