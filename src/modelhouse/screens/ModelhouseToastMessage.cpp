#include "modelhouse/screens/ModelhouseToastMessage.h"

#include "framework/input/IInputManager.h"

namespace plinth::modelhouse {

void ModelhouseToastMessage::Begin(const UIParam& param) {
    Toast::Begin(param);
    inputManager->RemoveTouch(this, &ModelhouseToastMessage::OnTouch);
    inputManager->AddTouch(this, &ModelhouseToastMessage::OnTouch);
    if (const auto* toast = param.As<ModelhouseToastMessageUIParam>()) {
        SetMessage("Title", toast->Title);
        SetMessage("Message", toast->Message);
    }
    isHiding = false;
}

void ModelhouseToastMessage::Close() {
    TouchDownPosition = {};
    inputManager->RemoveTouch(this, &ModelhouseToastMessage::OnTouch);
    Toast::Close();
}

// A finger at rest never ends the toast; one whose movement changes from one frame to the next does.
void ModelhouseToastMessage::OnTouch(const Touch& touch) {
    if (touch.fingerId != 0)
        return;
    if (!Approximately(TouchDownPosition, Vec2()) && Length(TouchDownPosition) != Length(touch.deltaPosition) &&
        !isHiding) {
        isHiding = true;
        Hide();
    } else {
        TouchDownPosition = touch.deltaPosition;
    }
}

}  // namespace plinth::modelhouse
