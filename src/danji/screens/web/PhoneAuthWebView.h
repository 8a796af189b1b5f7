#pragma once

#include "danji/core/DanjiServices.h"
#include "ui/sheets/WebSheet.h"

namespace plinth::danji {

/// The sheet in which a logged-in user verifies a phone number. It closes itself when the page is done.
class PhoneAuthWebView : public FullWebSheet {
public:
    struct PhoneAuthWebViewParam {
        /// The login token.
        std::string Hauth;
        bool IsUpdate = true;
    };

    void Construct(const DanjiServices& danji) { services = &danji; }
    void Initialize() override;
    void Begin(const UIParam& param) override;

private:
    void OnLoadError() override;

    const DanjiServices* services = nullptr;
};

}  // namespace plinth::danji
