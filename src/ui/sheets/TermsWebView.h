#pragma once

#include "ui/sheets/WebSheet.h"

namespace plinth::inline ui {

/// Shows a page of terms or consent in a sheet with a close button.
class TermsWebView : public FullWebSheet {
public:
    struct TermsWebViewParam {
        std::string Url;
        /// Inactive while the sheet is open.
        std::vector<Ref<SceneObject>> TurnOffObjects;
        bool IsCloseLeft = false;
    };

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;
    bool IsLastLayer() const override { return true; }

private:
    void OnLoadError() override;
    void TurnOff(std::vector<Ref<SceneObject>> objects);

    std::vector<Ref<SceneObject>> turnedOff;
};

}  // namespace plinth::inline ui
