/*
 * Plays a notice by animator triggers and closes it when either of two clips ends. While open it
 * may also listen to touches, which can set the hide trigger early; Close stops listening and
 * forgets the last movement.
 */
#include "ui/popups/Toast.h"

#include "engine/animation/Animator.h"
#include "framework/input/IInputManager.h"

namespace plinth::inline ui {

void Toast::Initialize() {
    ScreenUI::Initialize();
    animator = Object().Require<Animator>("sys_root");
    for (const char* clip : {"ToastMessage@show", "ToastMessage@hide"})
        AddAnimationEndEvent("sys_root", clip, [this] { Close(); });
}

void Toast::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    // A hide still pending from the last opening would end this one.
    animator->ResetTrigger("hide");
    animator->SetTrigger("show");
    hiding = false;
    if (inputManager) {
        // Removing first keeps a single registration when the toast opens again without a Close.
        inputManager->RemoveTouch(this, &Toast::OnTouch);
        inputManager->AddTouch(this, &Toast::OnTouch);
    }
}

void Toast::Close() {
    lastMovement = {};
    if (inputManager)
        inputManager->RemoveTouch(this, &Toast::OnTouch);
    ScreenUI::Close();
}

void Toast::Hide() {
    animator->SetTrigger("hide");
}

void Toast::OnTouch(const Touch& touch) {
    if (touch.fingerId != 0)
        return;
    // Only lengths are compared: (3, 0) is stored, a following (0, 3) is stored too, and then (5,
    // 0) hides the toast.
    if (!hiding && !Approximately(lastMovement, Vec2()) && Length(lastMovement) != Length(touch.deltaPosition)) {
        hiding = true;
        Hide();
    } else {
        lastMovement = touch.deltaPosition;
    }
}

void Toast::SetMessage(std::string_view name, const std::string& message) {
    if (!message.empty())
        SetText(name, message);
}

}  // namespace plinth::inline ui
