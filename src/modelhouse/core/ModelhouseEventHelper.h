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
/// manager that opened it, and the walks of the screens go through `ModelhouseManager::PlayerMoveToZoneSpot`; their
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

    Event<ModelhouseState, ModelhouseState> OnChangeState;
    Event<SceneControlEventType> OnSceneControlEvent;
    Event<ICameraControlEvent*> OnAddCameraControlEvent, OnRemoveCameraControlEvent;
    Event<Ref<ModelhouseGuidePoint>, bool, bool> OnChangeGuidePointState;
    Event<> OnReleaseDPadEvent, OnCompletePlayerAutoMoving, OnFinishCameraBlend;
    Event<Ref<ModelhouseZoneSpot>> OnSetTargetZoneSpot, OnGoToTargetZoneSpot;
    Event<Ref<ModelhouseZone>> OnEnterZone;
    Event<ModelhousePlayerState, ModelhousePlayerState> OnChangePlayerState;
    /// A step of the tour's introduction, such as "start_first"; nothing in the tour raises it yet.
    Event<std::string> OnTutorialEvent;
    Event<Ref<ModelHouseCameraChangeTrigger>> OnEnterChangeCameraEventTrigger, OnExitChangeCameraEventTrigger;
};

}  // namespace plinth::modelhouse
