#include "ui/popups/Toast.h"

#include "engine/animation/Animator.h"

namespace plinth::inline ui {

void Toast::Initialize() {
    ScreenUI::Initialize();
    animator = Object().Require<Animator>("sys_root");
    for (const char* clip : {"ToastMessage@show", "ToastMessage@hide"})
        AddAnimationEndEvent("sys_root", clip, [this] { Close(); });
}

void Toast::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    animator->ResetTrigger("hide");
    animator->SetTrigger("show");
}

void Toast::Hide() {
    animator->SetTrigger("hide");
}

void Toast::SetMessage(std::string_view name, const std::string& message) {
    if (!message.empty())
        SetText(name, message);
}

}  // namespace plinth::inline ui
