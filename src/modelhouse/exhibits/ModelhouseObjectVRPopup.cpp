/*
 * Turns a tap on a type beacon into an opened type viewer and a recorded click. The beacon's
 * templates go to the viewer as parameters, together with the action that ends the interaction.
 * `PopUp` does not end the interaction itself, so the beacon stays engaged until that action is
 * called.
 */
#include "modelhouse/exhibits/ModelhouseObjectVRPopup.h"

#include "engine/assets/Fields.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "ui/core/IUICollection.h"

namespace plinth::modelhouse {

void ModelhouseObjectVRPopup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("modelTemplates", modelTemplates);
    fields("roomTypeTemplates", roomTypeTemplates);
    fields("roomTypePlaneTemplate", roomTypePlaneTemplate);
    fields("windowViewTransparentMaterial", windowViewTransparentMaterial);
    fields("enviromentObjects", enviromentObjects);
}

void ModelhouseObjectVRPopup::PopUp() {
    // `uiCollection` and the templates must be set before the tap, as nothing here checks them.
    uiCollection->Open<ModelhouseObjectVRUI>(
        ModelhouseObjectVRUI::ModelhouseObjectVRUIParam{.Interaction = EndInteractionAction(),
                                                        .modelTemplates = modelTemplates,
                                                        .roomTypeTemplates = roomTypeTemplates,
                                                        .roomTypePlaneTemplate = roomTypePlaneTemplate,
                                                        .windowViewTransparentMaterial = windowViewTransparentMaterial,
                                                        .enviromentObjects = enviromentObjects});
    // With no `after` and no name given, the event carries button_name and then ad_name for the
    // tour, without an ad_code.
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR,
                    {{"button_name", "타입정보보기"}});
}

}  // namespace plinth::modelhouse
