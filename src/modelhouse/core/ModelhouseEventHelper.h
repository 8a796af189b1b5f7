#pragma once

#include "engine/scene/Event.h"
#include "modelhouse/core/ModelhouseTypes.h"

namespace plinth::modelhouse {

class ModelHouseCameraChangeTrigger;
class ModelhouseZone;
class ModelhouseZoneSpot;

/// The events by which the parts of the tour tell each other what happens in the scene: `ModelhouseEvents()`.
/// Each run of the mode starts without listeners, and a listener whose owner has gone is never called.
class ModelhouseEventHelper {
public:
    /// A screen chose a spot to walk to.
    Event<Ref<ModelhouseZoneSpot>> OnSetTargetZoneSpot;
    /// The avatar is to walk to this spot.
    Event<Ref<ModelhouseZoneSpot>> OnGoToTargetZoneSpot;
    Event<Ref<ModelhouseZone>> OnEnterZone;
    /// An automatic walk ended, at its destination or because the joystick took over.
    Event<> OnCompletePlayerAutoMoving;
    Event<SceneControlEventType> OnSceneControlEvent;
    /// The joystick must let go, because something is about to cover the tour.
    Event<> OnReleaseDPadEvent;
    /// The previous state and the new one.
    Event<ModelhousePlayerState, ModelhousePlayerState> OnChangePlayerState;
    Event<Ref<ModelHouseCameraChangeTrigger>> OnEnterChangeCameraEventTrigger, OnExitChangeCameraEventTrigger;
    /// The tour's camera has arrived at the view it was blending to.
    Event<> OnFinishCameraBlend;

    void SetTargetZoneSpot(const Ref<ModelhouseZoneSpot>& spot) const { OnSetTargetZoneSpot.Raise(spot); }
    void GoToTargetZoneSpot(const Ref<ModelhouseZoneSpot>& spot) const { OnGoToTargetZoneSpot.Raise(spot); }
    void EnterZone(const Ref<ModelhouseZone>& zone) const { OnEnterZone.Raise(zone); }
    void CompletePlayerAutoMoving() const { OnCompletePlayerAutoMoving.Raise(); }
    void SceneControlEvent(SceneControlEventType type) const { OnSceneControlEvent.Raise(type); }
    void ReleaseDPadEvent() const { OnReleaseDPadEvent.Raise(); }
    void ChangePlayerState(ModelhousePlayerState previous, ModelhousePlayerState next) const {
        OnChangePlayerState.Raise(previous, next);
    }
    void EnterCameraChangerTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger) const {
        OnEnterChangeCameraEventTrigger.Raise(trigger);
    }
    void ExitCameraChangerTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger) const {
        OnExitChangeCameraEventTrigger.Raise(trigger);
    }
    void FinishCameraBlend() const { OnFinishCameraBlend.Raise(); }
};

/// The hub of the current run.
ModelhouseEventHelper& ModelhouseEvents();

}  // namespace plinth::modelhouse
