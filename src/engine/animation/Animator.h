#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <string>
#include <vector>

namespace plinth::inline engine {

struct AnimatorLayer;
struct AnimatorState;

/// Where one layer of an animator is. The texts last as long as the animator.
struct AnimatorStateInfo {
    std::string_view layer;
    std::string_view name;
    /// In seconds.
    float length = 0;
    bool loop = false;
    /// 1 or more once the clip has played to its end.
    float normalizedTime = 0;

    /// Accepts "state" and "layer.state".
    bool IsName(std::string_view path) const;
};

/// Reports what an animator's states do. `OnUpdate` comes each frame up to and including the one in which a clip ends.
struct AnimatorStateMachine {
    Event<AnimatorStateInfo> OnEnter, OnUpdate, OnExit;
};

/// Plays the clips of a template's state machines: see docs/animation.md.
class Animator : public Component {
public:
    /// Stays set until a state takes it, or the animator is enabled anew.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Enters a state at once and shows its first frame.
    void Play(std::string_view stateName);
    /// Drops all triggers and returns to the default states.
    void Rebind();

    /// Whether any layer is in that state.
    bool IsIn(std::string_view stateName) const;
    /// A clip is under way, or about to be.
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

    AnimatorStateMachine StateMachine;
    /// The events of the clips.
    Event<std::string> OnEvent;

protected:
    void OnEnable() override { Rebind(); }
    void OnDisable() override { ++interruptions; }
    void OnFieldsSet() override;

private:
    class System;

    /// A track's object, and the value it had when the clip began.
    struct Binding {
        Ref<SceneObject> target;
        Vec4 start;
    };

    /// The progress of one layer.
    struct Playhead {
        const AnimatorLayer* layer = nullptr;
        const AnimatorState* state = nullptr;
        std::vector<Binding> bindings;
        std::vector<std::string> triggers;
        float time = 0;
        std::size_t eventsRaised = 0;
        bool ended = true;

        AnimatorStateInfo Info() const;
        const AnimatorState* TakeTrigger();
    };

    // Listeners and hooks may disable or redirect the animator. These return false once that has happened.
    bool Enter(Playhead& head, const AnimatorState& state);
    bool Leave(Playhead& head);
    bool Advance(Playhead& head, float seconds);
    bool RaiseEvents(Playhead& head);
    bool Show(Playhead& head);

    void Step(float seconds);
    void Wake();

    std::shared_ptr<const std::vector<AnimatorLayer>> layers;
    std::vector<Playhead> playheads;
    unsigned interruptions = 0;
    bool awake = false;
};

void RegisterAnimationComponents();

}  // namespace plinth::inline engine
