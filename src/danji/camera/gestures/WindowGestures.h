#pragma once

#include "danji/camera/flights/WindowEyes.h"

namespace plinth::danji {

class CameraRig;
class Fingers;
class IDanjiHoTourController;
class MultiTouch;

/// Inside a unit: one finger looks around, a pinch leans towards the window and back, and the walk-through strides.
class WindowGestures {
public:
    WindowGestures(CameraRig& rig, const Fingers& fingers, const MultiTouch& multiTouch)
        : rig(rig), fingers(fingers), multiTouch(multiTouch) {}

    /// The rig's pivot is the window.
    void Begin(const WindowEyes& windowEyes);
    void Update();

    /// May be null.
    IDanjiHoTourController* tour = nullptr;

private:
    void LookAround();
    void Lean(float pinch);

    CameraRig& rig;
    const Fingers& fingers;
    const MultiTouch& multiTouch;

    WindowEyes eyes;
    float eyeOffsetRatio = 1;
    /// The line between the eyes is free of walls; once the user has walked off it, nothing is known to be.
    bool hasWalked = false;
};

}  // namespace plinth::danji
