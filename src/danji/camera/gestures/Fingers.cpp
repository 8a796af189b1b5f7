/*
 * Keeps a list of the touches on the scene, fed by the input manager's events, and raises
 * `changed` when a finger joins or leaves it. A move only overwrites the stored copy in place, so
 * the landing order holds. Update sweeps out the touches that are over without an event having
 * removed them.
 */
#include "danji/camera/gestures/Fingers.h"

#include "danji/camera/CameraRig.h"
#include "engine/Engine.h"
#include "framework/input/IInputManager.h"

#include <algorithm>

namespace plinth::danji {

void Fingers::Listen(IInputManager& input) {
    input.AddTouchDown(this, &Fingers::OnTouchDown);
    input.AddTouch(this, &Fingers::OnTouch);
    input.AddTouchUp(this, &Fingers::OnTouchUp);
    input.AddTouchOverUI(this, &Fingers::OnTouchOverUI);
}

void Fingers::Update() {
    // No handler hears of a finger that is canceled or leaves over the interface; it would go on turning the view.
    for (const Touch& touch : Service<Input>().Touches())
        if (touch.IsOver())
            OnTouchUp(touch);

    if (!touches.empty())
        RequestFullThrottle("DanjiCameraController:Input");
}

void Fingers::OnTouchDown(const Touch& touch) {
    // A finger already listed is not added again, so a repeated touch-down raises nothing.
    if (std::ranges::count(touches, touch.fingerId, &Touch::fingerId) == 0) {
        touches.push_back(touch);
        changed.Raise();
    }
}

void Fingers::OnTouch(const Touch& touch) {
    if (const auto known = std::ranges::find(touches, touch.fingerId, &Touch::fingerId); known != touches.end())
        *known = touch;
}

void Fingers::OnTouchUp(const Touch& touch) {
    // A touch-up event and the sweep in Update may both report one finger; only the call that
    // removes it raises `changed`.
    if (std::erase_if(touches, [&](const Touch& known) { return known.fingerId == touch.fingerId; }) > 0) {
        lifted = touch.phase == TouchPhase::Ended;
        changed.Raise();
    }
}

void Fingers::OnTouchOverUI(const Touch&) {
    // The list is emptied before the event, so its handlers already read a count of zero.
    if (!std::exchange(touches, {}).empty()) {
        lifted = false;
        changed.Raise();
    }
}

}  // namespace plinth::danji
