/*
 * Opens covers at full opacity and takes them away by a fade that an enabled component runs. The
 * base resets alpha and fade on each opening; one subclass then starts the fade at once, the other
 * waits for its caller. When the fade completes, the callback from Initialize may close the
 * screen.
 */
#include "ui/popups/LoadingPanel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/popups/ToastMessage.h"
#include "ui/widgets/CanvasFadeOut.h"

namespace plinth::inline ui {

void LoadingCover::Initialize() {
    ScreenUI::Initialize();
    fade = Object().Require<CanvasFadeOut>();
    fade->OnCompleteFadeOutEvent.Add(this, [this] {
        if (closeOnComplete)
            CloseThroughCollection();
    });
}

void LoadingCover::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    // Without a `Param`, the order and the closing choice of the previous opening stay in force.
    if (const auto* cover = param.As<Param>()) {
        Object().Require<Canvas>().order = cover->sortingOrder;
        closeOnComplete = cover->closeOnComplete;
    }
    // A fade that is still under way from the last opening would close this one.
    fade->SetEnabled(false);
    Object().Require<CanvasGroup>().alpha = 1;
}

void LoadingPanel::Begin(const UIParam& param) {
    LoadingCover::Begin(param);
    fade->SetEnabled(true);
}

void LoadingPanelForAssetBundle::Begin(const UIParam& param) {
    LoadingCover::Begin(param);
    UICollection().Close<ToastMessage>();
}

void LoadingPanelForAssetBundle::FadeOut() {
    fade->SetEnabled(true);
}

}  // namespace plinth::inline ui
