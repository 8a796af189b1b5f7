#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"
#include "modelhouse/core/ModelhouseTypes.h"

namespace plinth::modelhouse {

/// The events of the walk-through that its parts raise and others hear without knowing each other. There is one set a
/// run: a raise calls the listeners present when it began, in order, even those removed meanwhile, and one added twice
/// is called twice. Where one part tells another that it holds, it calls it: the joystick's release comes from the
/// manager that opened it, and the walks of the screens go through `TourStations::PlayerMoveToZoneSpot`; their
/// events stay for any other listener. The events that carry the walk-through's zones and camera volumes are in
/// `TourEvents`, and those of the older orbit camera and the guide points in `OrbitEvents`, beside their types.
class ModelhouseEventHelper {
public:
    static ModelhouseEventHelper& Events() { return Service<ModelhouseEventHelper>(); }

    /// The model house has moved from one stage of its run to the next.
    static void ChangeState(ModelhouseState previous, ModelhouseState next) {
        Events().OnChangeState.Raise(previous, next);
    }
    /// A scene volume asks the manager to do something.
    static void SceneControlEvent(SceneControlEventType type) { Events().OnSceneControlEvent.Raise(type); }
    /// The joystick lets go, as when a form opens over the tour; the manager tells its joystick itself.
    static void ReleaseDPadEvent() { Events().OnReleaseDPadEvent.Raise(); }
    /// The avatar has arrived where it was sent, or the joystick has taken over from the walk.
    static void CompletePlayerAutoMoving() { Events().OnCompletePlayerAutoMoving.Raise(); }
    /// The camera has ended a blend from one view to another.
    static void FinishCameraBlend() { Events().OnFinishCameraBlend.Raise(); }
    /// The state the avatar left, and the one it is in.
    static void ChangePlayerState(ModelhousePlayerState previous, ModelhousePlayerState next) {
        Events().OnChangePlayerState.Raise(previous, next);
    }

    /// Raised by the manager at each change of its state; heard by nothing in the mode.
    Event<ModelhouseState, ModelhouseState> OnChangeState;
    /// Raised by the scene's control volumes; heard by the manager, from the scene's set-up to its end.
    Event<SceneControlEventType> OnSceneControlEvent;
    /// Named by the design and raised by nothing: the manager releases its joystick itself.
    Event<> OnReleaseDPadEvent;
    /// Raised by the avatar when a walk of its own ends; heard by nothing in the mode.
    Event<> OnCompletePlayerAutoMoving;
    /// Raised by the camera rig and by the resort viewer when a blend ends; heard by nothing in the mode.
    Event<> OnFinishCameraBlend;
    /// Raised by the avatar at each change of its state; heard by the guide points and the older orbit camera.
    Event<ModelhousePlayerState, ModelhousePlayerState> OnChangePlayerState;
    /// A step of the tour's introduction, such as "start_first": named by the design and raised by nothing; heard by
    /// the older orbit camera.
    Event<std::string> OnTutorialEvent;
};

}  // namespace plinth::modelhouse
