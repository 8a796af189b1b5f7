#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"
#include "modelhouse/core/ModelhouseTypes.h"

namespace plinth::modelhouse {

class ModelHouseCameraChangeTrigger;
class ModelhouseZone;
class ModelhouseZoneSpot;
class ICameraControlEvent;
class ModelhouseGuidePoint;

/// The events of the walk-through that its parts raise and others hear without knowing each other. There is one set a
/// run: a raise calls the listeners present when it began, in order, even those removed meanwhile, and one added twice
/// is called twice. Where one part tells another that it holds, it calls it: the joystick's release comes from the
/// manager that opened it, and the walks of the screens go through `TourStations::PlayerMoveToZoneSpot`; their
/// events stay here for any other listener.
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
    /// A screen chose a spot for the avatar to walk to; the tour's screens send the avatar through the manager.
    static void SetTargetZoneSpot(const Ref<ModelhouseZoneSpot>& spot) { Events().OnSetTargetZoneSpot.Raise(spot); }
    /// The avatar is to walk to this spot.
    static void GoToTargetZoneSpot(const Ref<ModelhouseZoneSpot>& spot) { Events().OnGoToTargetZoneSpot.Raise(spot); }
    /// Something came into a zone's volume.
    static void EnterZone(const Ref<ModelhouseZone>& zone) { Events().OnEnterZone.Raise(zone); }
    /// The state the avatar left, and the one it is in.
    static void ChangePlayerState(ModelhousePlayerState previous, ModelhousePlayerState next) {
        Events().OnChangePlayerState.Raise(previous, next);
    }
    static void EnterCameraChangerTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger) {
        Events().OnEnterChangeCameraEventTrigger.Raise(trigger);
    }
    static void ExitCameraChangerTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger) {
        Events().OnExitChangeCameraEventTrigger.Raise(trigger);
    }

    /// The older orbit camera has taken up a camera rule, or let one go.
    static void AddCameraControlEvent(ICameraControlEvent& rule) { Events().OnAddCameraControlEvent.Raise(&rule); }
    static void RemoveCameraControlEvent(ICameraControlEvent& rule) {
        Events().OnRemoveCameraControlEvent.Raise(&rule);
    }
    /// A guide point was shown or hidden: whether it was, and whether it is.
    static void ChangeGuidePointState(const Ref<ModelhouseGuidePoint>& point, bool previous, bool next) {
        Events().OnChangeGuidePointState.Raise(point, previous, next);
    }

    /// Raised by the manager at each change of its state; heard by nothing in the mode.
    Event<ModelhouseState, ModelhouseState> OnChangeState;
    /// Raised by the scene's control volumes; heard by the manager, from the scene's set-up to its end.
    Event<SceneControlEventType> OnSceneControlEvent;
    /// Raised by the older orbit camera, which nothing starts; heard by the guide points.
    Event<ICameraControlEvent*> OnAddCameraControlEvent, OnRemoveCameraControlEvent;
    /// Raised by the guide points; heard by nothing in the mode.
    Event<Ref<ModelhouseGuidePoint>, bool, bool> OnChangeGuidePointState;
    /// Named by the design and raised by nothing: the manager releases its joystick itself.
    Event<> OnReleaseDPadEvent;
    /// Raised by the avatar when a walk of its own ends; heard by nothing in the mode.
    Event<> OnCompletePlayerAutoMoving;
    /// Raised by the camera rig and by the resort viewer when a blend ends; heard by nothing in the mode.
    Event<> OnFinishCameraBlend;
    /// Named by the design and raised by nothing: the screens send the avatar through `TourStations`.
    Event<Ref<ModelhouseZoneSpot>> OnSetTargetZoneSpot, OnGoToTargetZoneSpot;
    /// Raised by the zones' volumes; heard by `TourStations`, from the scene's set-up to its end.
    Event<Ref<ModelhouseZone>> OnEnterZone;
    /// Raised by the avatar at each change of its state; heard by the guide points and the older orbit camera.
    Event<ModelhousePlayerState, ModelhousePlayerState> OnChangePlayerState;
    /// A step of the tour's introduction, such as "start_first": named by the design and raised by nothing; heard by
    /// the older orbit camera.
    Event<std::string> OnTutorialEvent;
    /// Raised by the camera-change volumes; heard by the camera rig.
    Event<Ref<ModelHouseCameraChangeTrigger>> OnEnterChangeCameraEventTrigger, OnExitChangeCameraEventTrigger;
};

}  // namespace plinth::modelhouse
