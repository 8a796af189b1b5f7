#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class CanvasGroup;
}

namespace plinth::modelhouse {

class ModelhouseManager;

/// The screen over the model house: a header with the way out, the tour's controls, and the white layer of the
/// manager's fades. It opens before the scene exists, with the tour's controls hidden.
class ModelhouseMainUI : public ScreenUI, public IBackButtonEventReceiver {
public:
    void Construct(ModelhouseManager& manager) { modelhouseManager = &manager; }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;
    void OnBackButtonEventReceived() override { OnClickExit(); }

    void ShowMain(bool show);
    ModelhouseManager& Manager() const { return *modelhouseManager; }

    /// Covers the whole screen.
    Ref<CanvasGroup> WhiteFader;

private:
    void OnCreate() override;

    void OnClickExit();
    void OnHide(bool hide);

    Ref<SceneObject> Header, Main;
    ModelhouseManager* modelhouseManager = nullptr;
};

}  // namespace plinth::modelhouse
