#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

class CanvasFadeOut;

/// Base of the screens that cover everything and then fade out.
class LoadingCover : public ScreenUI {
public:
    struct Param {
        /// Otherwise it stays open, transparent, until it is closed.
        bool closeOnComplete = true;
        int sortingOrder = 0;
    };

    void Initialize() override;
    void Begin(const UIParam& param) override;

protected:
    virtual void CloseThroughCollection() = 0;

    Ref<CanvasFadeOut> fade;

private:
    bool closeOnComplete = true;
};

/// A cover that starts to fade as soon as it opens.
class LoadingPanel : public LoadingCover {
public:
    void Begin(const UIParam& param) override;

private:
    void CloseThroughCollection() override { UICollection().Close<LoadingPanel>(); }
};

/// The cover of a download, which stays until `FadeOut`.
class LoadingPanelForAssetBundle : public LoadingCover {
public:
    void Begin(const UIParam& param) override;
    bool IsLastLayer() const override { return true; }

    void FadeOut();

private:
    void CloseThroughCollection() override { UICollection().Close<LoadingPanelForAssetBundle>(); }
};

}  // namespace plinth::inline ui
