#pragma once

#include "engine/geometry/Skeleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <string>
#include <vector>

namespace plinth::inline engine {

struct AnimatorLayer;
struct AnimatorMotion;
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

/// Reports what an animator's states do. `OnUpdate` comes each frame up to and including the one in which a clip ends,
/// and `OnEnd` once in that frame, after it, unless the clip loops.
struct AnimatorStateMachine {
    Event<AnimatorStateInfo> OnEnter, OnUpdate, OnEnd, OnExit;
};

/// Plays the clips of a template's state machines: see docs/animation.md.
class Animator : public Component {
public:
    /// Stays set until a state takes it, or the animator is enabled anew.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Enters a state at once and shows its first frame.
    void Play(std::string_view stateName) { Play(stateName, -1, 0); }
    /// Enters a state of a layer, or of the first that has it when `layer` is negative, at a fraction of its length.
    void Play(std::string_view stateName, int layer, float normalizedTime);
    /// Sets a parameter that the template declares, which conditions and blends read.
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    /// Drops all triggers and returns to the default states.
    void Rebind();

    /// Whether any layer is in that state.
    bool IsIn(std::string_view stateName) const;
    /// A clip is under way, or about to be.
    bool IsPlaying() const;

    /// Null unless the template names one.
    const Skeleton* GetSkeleton() const { return skeleton.get(); }
    /// Each bone's placement in the space of the animator's object, as the clips left it; one for each of the
    /// skeleton's bones.
    std::span<const Mat4> BoneMatrices() const { return bones; }
    /// Changes whenever the bones move.
    std::uint64_t PoseVersion() const { return poseVersion; }

    void Describe(Fields& fields) override;

    AnimatorStateMachine StateMachine;
    /// The events of the clips.
    Event<std::string> OnEvent;
    /// How fast time passes for the clips; 0 holds them where they are.
    float speed = 1;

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
        float length = 0;
        std::size_t eventsRaised = 0;
        bool ended = true;
        /// How far the moving clips of a blend are through their step, from 0 to 1; they keep in step.
        float phase = 0;
        float sinceEntered = 0;
        float fade = 0;

        AnimatorStateInfo Info() const;
        const AnimatorState* TakeTrigger();
    };

    /// Two neighbouring motions of a blend, and how far the parameter lies from the first to the second.
    struct Mix {
        const AnimatorMotion* first = nullptr;
        const AnimatorMotion* second = nullptr;
        float t = 0;
    };

    // Listeners and hooks may disable or redirect the animator. These return false once that has happened.
    bool Enter(Playhead& head, const AnimatorState& state, float normalizedTime = 0);
    bool Leave(Playhead& head);
    bool Advance(Playhead& head, float seconds);
    bool RaiseEvents(Playhead& head);
    bool RaiseMotionEvents(Playhead& head, float from, float to);
    bool Show(Playhead& head);

    const AnimatorState* ConditionMet(const Playhead& head) const;
    Mix MixOf(const AnimatorState& state) const;
    const SkeletalClip* ClipOf(const AnimatorMotion& motion) const;
    float StepsPerSecond(const AnimatorState& state) const;
    void Pose(const Playhead& head, float time);
    void SampleMotion(const AnimatorMotion& motion, const Playhead& head, float time, std::span<BonePose> into) const;

    void Step(float seconds);
    void Wake();

    std::shared_ptr<const std::vector<AnimatorLayer>> layers;
    std::shared_ptr<Skeleton> skeleton;
    std::vector<std::pair<std::string, float>> parameters;
    std::vector<Playhead> playheads;
    unsigned interruptions = 0;
    bool awake = false;

    std::vector<BonePose> pose, blended, fadeFrom;
    std::vector<Mat4> bones;
    std::uint64_t poseVersion = 0;
};

void RegisterAnimationComponents();

}  // namespace plinth::inline engine
