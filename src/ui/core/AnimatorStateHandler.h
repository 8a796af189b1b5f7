#pragma once

#include "engine/animation/Animator.h"

#include <functional>
#include <map>

namespace plinth::inline ui {

/// Runs a screen's actions at the start and end of an animator's clips. Loops and states without length don't count.
class AnimatorStateHandler : public Tracked {
public:
    explicit AnimatorStateHandler(Animator& animator);

    /// The name of the animator's object.
    const std::string& Name() const;
    /// Each replaces an earlier action for that state. The end action also runs when the clip is left early.
    void AddBeginHandler(std::string clipName, std::function<void()> action);
    void AddEndHandler(std::string clipName, std::function<void()> action);
    /// Forgets the running clip, whose end action then never runs.
    void Reset() { running = {}; }
    bool IsAnimating() const { return running.length > 0 && animator && animator->IsPlaying(); }

private:
    void OnEnterAnimation(const AnimatorStateInfo& state);
    void OnUpdateAnimation(const AnimatorStateInfo& state);
    void OnExitAnimation(const AnimatorStateInfo& state);

    Ref<Animator> animator;
    std::map<std::string, std::function<void()>, std::less<>> beginHandlers, endHandlers;
    /// Without length while no clip runs.
    AnimatorStateInfo running;
};

}  // namespace plinth::inline ui
