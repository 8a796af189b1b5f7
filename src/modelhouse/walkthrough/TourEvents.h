#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"

namespace plinth::modelhouse {

class ModelHouseCameraChangeTrigger;
class ModelhouseZone;
class ModelhouseZoneSpot;

/// The events of the walk-through that carry its zones, spots and camera volumes, raised and heard as those of
/// `ModelhouseEventHelper` are: one set a run, each listener present when a raise began called in order.
class TourEvents {
public:
    static TourEvents& Events() { return Service<TourEvents>(); }

    /// A screen chose a spot for the avatar to walk to; the tour's screens send the avatar through the manager.
    static void SetTargetZoneSpot(const Ref<ModelhouseZoneSpot>& spot) { Events().OnSetTargetZoneSpot.Raise(spot); }
    /// The avatar is to walk to this spot.
    static void GoToTargetZoneSpot(const Ref<ModelhouseZoneSpot>& spot) { Events().OnGoToTargetZoneSpot.Raise(spot); }
    /// Something came into a zone's volume.
    static void EnterZone(const Ref<ModelhouseZone>& zone) { Events().OnEnterZone.Raise(zone); }
    static void EnterCameraChangerTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger) {
        Events().OnEnterChangeCameraEventTrigger.Raise(trigger);
    }
    static void ExitCameraChangerTrigger(const Ref<ModelHouseCameraChangeTrigger>& trigger) {
        Events().OnExitChangeCameraEventTrigger.Raise(trigger);
    }

    /// Named by the design and raised by nothing: the screens send the avatar through `TourStations`.
    Event<Ref<ModelhouseZoneSpot>> OnSetTargetZoneSpot, OnGoToTargetZoneSpot;
    /// Raised by the zones' volumes; heard by `TourStations`, from the scene's set-up to its end.
    Event<Ref<ModelhouseZone>> OnEnterZone;
    /// Raised by the camera-change volumes; heard by the camera rig.
    Event<Ref<ModelHouseCameraChangeTrigger>> OnEnterChangeCameraEventTrigger, OnExitChangeCameraEventTrigger;
};

}  // namespace plinth::modelhouse
