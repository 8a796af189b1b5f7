#pragma once

#include "engine/async/Task.h"
#include "engine/cameras/CameraBrain.h"

namespace plinth::inline engine {

/// Tells when the `CameraBrain` on its object has finished blending from one live camera to another. A camera that
/// the brain blends to starts a check, unless one is running, which looks every `CheckInterval` whether the brain
/// still blends; once it does not, the event is raised once with the live camera and the one the blend started from.
/// A blend that begins during another only changes where it started from. The first camera to go live, with none
/// before it, and a cut raise nothing.
class CameraBlendEventHelper : public Component {
public:
    static constexpr float CheckInterval = 0.1f;

    /// The live camera, and the one that was live when the blend began.
    Event<Ref<VirtualCamera>, Ref<VirtualCamera>> onCameraBlendCompleteEvent;

private:
    void OnCreate() override;
    void OnCameraActivated(const Ref<VirtualCamera>& to, const Ref<VirtualCamera>& from);
    Task<> CheckBrainIsBlending();

    Ref<CameraBrain> brain;
    Ref<VirtualCamera> fromCamera;
    TaskHandle check;
};

}  // namespace plinth::inline engine
