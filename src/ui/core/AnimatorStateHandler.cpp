/*
 * Turns an animator's state events into begin and end actions, looked up by state name. One clip
 * at a time is tracked as running, and its end is either an update at full length or an exit,
 * whichever comes first.
 */
#include "ui/core/AnimatorStateHandler.h"

#include "engine/scene/SceneObject.h"

namespace plinth::inline ui {
namespace {

bool IsClip(const AnimatorStateInfo& state) {
    return !state.loop && state.length > 0;
}

void RunHandler(const auto& handlers, const AnimatorStateInfo& state) {
    if (const auto found = handlers.find(state.name); found != handlers.end())
        if (const std::function<void()> action = found->second)
            action();
}

}  // namespace

AnimatorStateHandler::AnimatorStateHandler(Animator& animator) : animator(animator) {
    animator.StateMachine.OnEnter.Add(this, &AnimatorStateHandler::OnEnterAnimation);
    animator.StateMachine.OnUpdate.Add(this, &AnimatorStateHandler::OnUpdateAnimation);
    animator.StateMachine.OnExit.Add(this, &AnimatorStateHandler::OnExitAnimation);
}

const std::string& AnimatorStateHandler::Name() const {
    return animator->Object().Name();
}

void AnimatorStateHandler::AddBeginHandler(std::string clipName, std::function<void()> action) {
    beginHandlers[std::move(clipName)] = std::move(action);
}

void AnimatorStateHandler::AddEndHandler(std::string clipName, std::function<void()> action) {
    endHandlers[std::move(clipName)] = std::move(action);
}

void AnimatorStateHandler::OnEnterAnimation(const AnimatorStateInfo& state) {
    if (!IsClip(state))
        return;
    RunHandler(beginHandlers, state);
    // A clip that enters while another is tracked runs its begin action but does not take over the
    // tracking.
    if (!IsClip(running))
        running = state;
}

void AnimatorStateHandler::OnUpdateAnimation(const AnimatorStateInfo& state) {
    if (state.normalizedTime >= 1)
        OnExitAnimation(state);
}

void AnimatorStateHandler::OnExitAnimation(const AnimatorStateInfo& state) {
    if (state.name != running.name || state.layer != running.layer)
        return;
    // Cleared first, so the end action sees no running clip, and the exit that follows a finished
    // clip does not run it again.
    Reset();
    RunHandler(endHandlers, state);
}

}  // namespace plinth::inline ui
