#pragma once

#include "ui/sheets/WebSheet.h"

namespace plinth::danji {

class DanjiPages;

/// The sheet in which a logged-in user verifies a phone number. It closes itself when the page is done.
class PhoneAuthWebView : public FullWebSheet {
public:
    struct PhoneAuthWebViewParam {
        /// The login token.
        std::string Hauth;
        bool IsUpdate = true;
    };

    void Construct(const DanjiPages& sheetPages) { pages = &sheetPages; }
    void Initialize() override;
    void Begin(const UIParam& param) override;

private:
    void OnLoadError() override;

    const DanjiPages* pages = nullptr;
};

}  // namespace plinth::danji
