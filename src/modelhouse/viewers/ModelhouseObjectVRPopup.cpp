/*
 * Opens the type viewer with the models, plane, material and surroundings set on the beacon, then
 * records the click. The values come in through Describe or are set directly, and PopUp passes
 * them on unchanged in one parameter.
 */
#include "modelhouse/viewers/ModelhouseObjectVRPopup.h"

#include "engine/assets/Fields.h"
#include "framework/diagnostics/AWSPinpointManager.h"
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

// Construct must have supplied the collection first, as it is used here without a check. The
// fields are passed without being moved from, so the beacon keeps them and can open the viewer
// again.
void ModelhouseObjectVRPopup::PopUp() {
    uiCollection->Open<ModelhouseObjectVRUI>(
        ModelhouseObjectVRUI::ModelhouseObjectVRUIParam{.Interaction = EndInteractionAction(),
                                                        .modelTemplates = modelTemplates,
                                                        .roomTypeTemplates = roomTypeTemplates,
                                                        .roomTypePlaneTemplate = roomTypePlaneTemplate,
                                                        .windowViewTransparentMaterial = windowViewTransparentMaterial,
                                                        .enviromentObjects = enviromentObjects});
    // Recorded on each call once Open has returned; if Open throws, no click is recorded.
    RecordEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR,
                {{"button_name", "타입정보보기"}, {"ad_name", "코르반타하버뷰"}});
}

}  // namespace plinth::modelhouse
