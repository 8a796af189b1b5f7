#pragma once

#include "danji/core/DanjiServices.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {

/// Base of the choices that cover the scene. A tap beside the card, or the back button, closes them.
class ChoiceSheet : public ScreenUI, public IBackButtonEventReceiver {
public:
    void Construct(const DanjiServices& value) { services = &value; }

    void Initialize() override {
        ScreenUI::Initialize();
        AddButtonClickEvent("sys_out_button", [this] { Close(); });
    }

    void OnBackButtonEventReceived() override {
        if (CanvasAnimCompleted())
            Close();
    }

protected:
    const DanjiServices* services = nullptr;
};

}  // namespace plinth::danji
