#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <string>

namespace plinth::inline ui {

/// Relays the clip events of the animator on its object.
class AnimationEventCallback : public Component {
public:
    /// The event "OnEndAnimation".
    Event<> OnEndAnimationCallback;
    /// Every other event.
    Event<std::string> OnAnimationEventCallback;

private:
    void OnCreate() override;
};

}  // namespace plinth::inline ui
