/*
 * Hands one message to up to four visible web sheets, one of each kind; nothing is queued, so a
 * sheet that opens later does not get it.
 */
#include "danji/screens/web/WebScreens.h"

#include "danji/screens/web/HoDetailWebView.h"
#include "danji/screens/web/HoShortsWebView.h"
#include "danji/screens/web/PhoneAuthWebView.h"
#include "ui/sheets/TermsWebView.h"

namespace plinth::danji {

void ForwardToOpenPages(const IUICollection& screens, const std::string& message) {
    // A sheet that is closed or hidden leaves a null entry.
    const Ref<WebSheet> sheets[] = {FindVisible<HoDetailWebView>(screens), FindVisible<HoShortsWebView>(screens),
                                    FindVisible<PhoneAuthWebView>(screens), FindVisible<TermsWebView>(screens)};
    for (const Ref<WebSheet>& sheet : sheets)
        if (sheet)
            sheet->OnMessageFromReact(message);
}

}  // namespace plinth::danji
