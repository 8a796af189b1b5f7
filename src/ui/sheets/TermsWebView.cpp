/*
 * Opens the sheet on a given page with its close button on one side, and keeps the caller's
 * objects inactive until it closes.
 */
#include "ui/sheets/TermsWebView.h"

#include "engine/system/Screen.h"

namespace plinth::inline ui {

void TermsWebView::Initialize() {
    FullWebSheet::Initialize();
    AddButtonClickEvent("Close_left", [this] { Close(); });
    AddButtonClickEvent("Close_right", [this] { Close(); });
}

void TermsWebView::Begin(const UIParam& param) {
    const auto& terms = param.Require<TermsWebViewParam>();
    FullWebSheet::Begin(param);
    SetActive("Close_left", terms.IsCloseLeft);
    SetActive("Close_right", !terms.IsCloseLeft);
    TurnOff(terms.TurnOffObjects);
    Show(terms.Url, Screen::Metrics().safeArea.min.y);
}

void TermsWebView::Close() {
    TurnOff({});
    FullWebSheet::Close();
}

void TermsWebView::OnLoadError() {
    // Retry runs from the message box after this sheet has closed, so it keeps its own copy of the
    // parameter and a reference to the collection.
    CloseWithError(
        "약관 페이지 로딩에 오류가 발행했습니다. 잠시 후 다시 시도해 주세요",
        [&ui = UICollection(), terms = Parameter().Require<TermsWebViewParam>()] { ui.Open<TermsWebView>(terms); });
}

void TermsWebView::TurnOff(std::vector<Ref<SceneObject>> objects) {
    const auto switchAll = [this](bool active) {
        for (const Ref<SceneObject>& object : turnedOff)
            if (object)
                object->SetActive(active);
    };
    // The previous objects come back before the list is replaced; this is also how Close, with an
    // empty list, restores them.
    switchAll(true);
    turnedOff = std::move(objects);
    switchAll(false);
}

}  // namespace plinth::inline ui
