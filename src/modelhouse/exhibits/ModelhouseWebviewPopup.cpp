/*
 * Opens web pages over the tour from two beacons, one with a fixed address and one with the
 * chatbot. Both hide the controls through `CoverTourUntilEnd`, whose action goes to the page's
 * screen as its way to end the interaction. The first beacon also remembers whether it has been
 * opened, which changes the address of later visits.
 */
#include "modelhouse/exhibits/ModelhouseWebviewPopup.h"

#include "engine/assets/Fields.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseChatbotWebViewUI.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "ui/core/IUICollection.h"

namespace plinth::modelhouse {

// The tour's controls stay hidden while a page is up, and come back before the beacon lets the avatar go.

void ModelhouseWebviewPopup::Describe(Fields& fields) {
    ModelhouseUIPopup::Describe(fields);
    fields("url", url);
}

void ModelhouseWebviewPopup::PopUp() {
    // The click is recorded before the page opens here, whereas the chatbot's beacon records it
    // afterwards.
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR,
                    {{"button_name", "주변환경보기"}});
    uiCollection->Open<ModelhouseWebViewUI>(
        ModelhouseWebViewUI::ModelhouseWebViewUIParam{.Interaction = CoverTourUntilEnd({.hud = true}),
                                                      .screenType = ScreenType::PLINTH_SALE3DTOUR_VIEW_AROUND_ENV,
                                                      .Url = shownTutorial ? url + "?direct=warea" : url,
                                                      .MuteAmbientAudio = true});
    // Set only after the address has been chosen. With the url "/around", the first visit opens
    // "/around" and the next "/around?direct=warea". The "?" is added as it stands, so `url` must
    // have no query.
    shownTutorial = true;
}

void ModelhouseChatbotWebviewPopup::PopUp() {
    uiCollection->Open<ModelhouseChatbotWebViewUI>(
        ModelhouseChatbotWebViewUI::ModelhouseChatbotParam{.Interaction = CoverTourUntilEnd({.hud = true})});
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR,
                    {{"button_name", "챗봇으로알아보기"}});
}

}  // namespace plinth::modelhouse
