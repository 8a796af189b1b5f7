/*
 * Finds the resort and its surroundings in the scene when none were set, opens the resort viewer
 * on them and records the click. What is found is kept in the public fields, so later openings
 * reuse it. The action that ends the beacon's interaction goes to the viewer along with them.
 */
#include "modelhouse/exhibits/ModelhouseResortVRPopup.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/viewers/ModelhouseGalleryLoader.h"
#include "modelhouse/viewers/ModelhouseResortVRUI.h"
#include "ui/core/IUICollection.h"

namespace plinth::modelhouse {

void ModelhouseResortVRPopup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("resortModel", resortModel);
    fields("enviromentObjects", enviromentObjects);
}

void ModelhouseResortVRPopup::PopUp() {
    if (!uiCollection)
        throw std::logic_error("The resort's popup has no screens to open");
    // The viewer keeps the resort under its own rig between openings.
    if (!resortModel)
        if (const Ref<ModelhouseResort> resort = Service<Scenes>().FindComponent<ModelhouseResort>(Inactive::Include))
            resortModel = &resort->Object();
    // Searched beside the resort while it still stands in its place in the scene. Once the viewer
    // holds it under its own rig, its parent is another object, so the result of the first opening
    // matters later.
    if (!enviromentObjects && resortModel && resortModel->Parent())
        enviromentObjects = resortModel->Parent()->FindChild("ResortEnvironment");
    // Looked up afresh at each opening; without a loader the viewer gets null.
    const Ref<SceneObject> loader = Service<Scenes>().Find("GalleryLoader");
    uiCollection->Open<ModelhouseResortVRUI>(ModelhouseResortVRUI::ModelhouseResortVRUIParam{
        .Interaction = EndInteractionAction(),
        .resortModel = resortModel,
        .enviromentObjects = enviromentObjects,
        .galleryLoader = loader ? loader->GetComponent<ModelhouseGalleryLoader>() : nullptr});
    RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR,
                    {{"button_name", "단지구성보기"}});
}

}  // namespace plinth::modelhouse
