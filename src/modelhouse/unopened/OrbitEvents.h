#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"

namespace plinth::modelhouse {

class ICameraControlEvent;
class ModelhouseGuidePoint;

/// The events of the older orbit camera and the guide points, which carry their camera rules and points, raised and
/// heard as those of `ModelhouseEventHelper` are: one set a run, each listener present when a raise began called in
/// order.
class OrbitEvents {
public:
    static OrbitEvents& Events() { return Service<OrbitEvents>(); }

    /// The older orbit camera has taken up a camera rule, or let one go.
    static void AddCameraControlEvent(ICameraControlEvent& rule) { Events().OnAddCameraControlEvent.Raise(&rule); }
    static void RemoveCameraControlEvent(ICameraControlEvent& rule) {
        Events().OnRemoveCameraControlEvent.Raise(&rule);
    }
    /// A guide point was shown or hidden: whether it was, and whether it is.
    static void ChangeGuidePointState(const Ref<ModelhouseGuidePoint>& point, bool previous, bool next) {
        Events().OnChangeGuidePointState.Raise(point, previous, next);
    }

    /// Raised by the older orbit camera, which nothing starts; heard by the guide points.
    Event<ICameraControlEvent*> OnAddCameraControlEvent, OnRemoveCameraControlEvent;
    /// Raised by the guide points; heard by nothing in the mode.
    Event<Ref<ModelhouseGuidePoint>, bool, bool> OnChangeGuidePointState;
};

}  // namespace plinth::modelhouse
