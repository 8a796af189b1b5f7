#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// The clouds that part as the camera first flies in. Until `Begin` they hold their first frame.
class CloudIntro final : public Component {
public:
    void Begin() {
        Clouds().SetEnabled(true);
        Clouds().Play(State);
    }

private:
    static constexpr const char* State = "cloud_intro";

    void Start() override {
        if (Clouds().IsIn(State))
            return;
        Clouds().Play(State);
        Clouds().SetEnabled(false);
    }

    Animator& Clouds() { return Object().Require<Animator>(); }
};

}  // namespace plinth::danji
