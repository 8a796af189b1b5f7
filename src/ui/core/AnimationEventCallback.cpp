/*
 * Subscribes on creation to the animator its object must have, then splits the events by name: the
 * end event loses its name, others keep theirs.
 */
#include "ui/core/AnimationEventCallback.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline ui {

void AnimationEventCallback::OnCreate() {
    Object().Require<Animator>().OnEvent.Add(this, [this](const std::string& name) {
        if (name == "OnEndAnimation")
            OnEndAnimationCallback.Raise();
        else
            OnAnimationEventCallback.Raise(name);
    });
}

}  // namespace plinth::inline ui
