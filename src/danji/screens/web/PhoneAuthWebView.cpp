/*
 * Shows the phone verification page for a login token. The page ends it with one of two messages:
 * phoneVerification marks the number as verified and reports completion before closing, while
 * closePhoneVerificationWebview just closes.
 */
#include "danji/screens/web/PhoneAuthWebView.h"

#include "danji/screens/inquiry/PhoneNumber.h"
#include "danji/screens/web/DanjiPages.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

void PhoneAuthWebView::Initialize() {
    FullWebSheet::Initialize();
    AddButtonClickEvent("Close_right", [this] { Close(); });
    OnCommand("closePhoneVerificationWebview", [this] { Close(); });
    OnEvent("phoneVerification", [this](const ReactEvent::Data& data) {
        MarkPhoneVerified(data.phone);
        UiHelper::State().CompletePhoneVerification();
        Close();
    });
}

// Construct must have set pages before this.
void PhoneAuthWebView::Begin(const UIParam& param) {
    const auto& user = param.Require<PhoneAuthWebViewParam>();
    FullWebSheet::Begin(param);
    Show(pages->GetPhoneVerfyWebViewUrl(user.Hauth, user.IsUpdate));
}

// The retry is passed on as an action, not run here.
void PhoneAuthWebView::OnLoadError() {
    CloseWithError("번호인증 페이지 로딩에 오류가 발행했습니다. 잠시 후 다시 시도해 주세요",
                   [] { UiHelper::State().RetryPhoneVerification(); });
}

}  // namespace plinth::danji
