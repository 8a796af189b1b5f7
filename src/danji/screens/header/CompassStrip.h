#pragma once

#include "danji/camera/IDanjiCameraController.h"
#include "engine/async/TaskScope.h"

namespace plinth::inline engine {
class RectTransform;
}

namespace plinth::danji {

/// Scrolls a tape of compass points with the camera's heading, and turns it by itself while the camera flies.
class CompassStrip {
public:
    /// `tape` is one full turn wide, with north at its pivot, and has marks beyond both ends.
    CompassStrip(Ref<IDanjiCameraController> camera, RectTransform& tape);

    void Do();
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next);
    /// The scene has opened in this view, without a flight from the one before it.
    void OnStartedIn(DanjiCameraState state);

private:
    void Turn(Quat begin, Quat end);
    Task<> Changing(Quat begin, Quat end);
    void Show(Quat rotation);

    Ref<IDanjiCameraController> camera;
    Ref<RectTransform> tape;
    /// As they were when each view was left.
    Quat danjiViewRotation, dongViewRotation;
    TaskScope turns;
};

}  // namespace plinth::danji
