#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"
#include "modelhouse/core/ModelhouseTypes.h"

namespace plinth::modelhouse {

/// The events of the walk-through that its parts raise and others hear without knowing each other. There is one set a
/// run: a raise calls the listeners present when it began, in order, even those removed meanwhile, and one added twice
/// is called twice.
class ModelhouseEventHelper {
public:
    static ModelhouseEventHelper& Events() { return Service<ModelhouseEventHelper>(); }

    /// A scene volume asks the manager to do something.
    static void SceneControlEvent(SceneControlEventType type) { Events().OnSceneControlEvent.Raise(type); }
    /// The joystick lets go, as when a form opens over the tour.
    static void ReleaseDPadEvent() { Events().OnReleaseDPadEvent.Raise(); }
    /// The avatar has arrived where it was sent.
    static void CompletePlayerAutoMoving() { Events().OnCompletePlayerAutoMoving.Raise(); }
    /// The camera has ended a blend from one view to another.
    static void FinishCameraBlend() { Events().OnFinishCameraBlend.Raise(); }

    Event<SceneControlEventType> OnSceneControlEvent;
    Event<> OnReleaseDPadEvent, OnCompletePlayerAutoMoving, OnFinishCameraBlend;
};

}  // namespace plinth::modelhouse
