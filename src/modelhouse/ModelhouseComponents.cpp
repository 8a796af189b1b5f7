/*
 * Prepares the model house's components in two steps. Registration lists the component types by
 * the function that registers them; construction then searches a loaded scene from its container
 * and hands the components found there their services. Services come from the manager, the input
 * manager and the launch options, except for the player controller and the camera rig, which are
 * looked up in the scene itself and passed to other components.
 */
#include "modelhouse/ModelhouseComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/ModelhouseURPAsset.h"
#include "modelhouse/exhibits/ModelhouseObjectVRPopup.h"
#include "modelhouse/exhibits/ModelhouseResortVRPopup.h"
#include "modelhouse/exhibits/ModelhouseVimeoQualitySelector.h"
#include "modelhouse/exhibits/ModelhouseWebviewPopup.h"
#include "modelhouse/exhibits/VimeoController.h"
#include "modelhouse/launcher/StandaloneUIModelhouseHandler.h"
#include "modelhouse/screens/ModelhouseCharacterScrollView.h"
#include "modelhouse/screens/ModelhouseLoading.h"
#include "modelhouse/unopened/ModelhouseGuidePoint.h"
#include "modelhouse/unopened/ModelhouseMinimap.h"
#include "modelhouse/unopened/ModelhouseOldCameraController.h"
#include "modelhouse/viewers/ModelhouseGalleryLoader.h"
#include "modelhouse/viewers/ModelhouseGalleryScrollView.h"
#include "modelhouse/viewers/ModelhouseResort.h"
#include "modelhouse/viewers/ModelhouseResortTypeSelector.h"
#include "modelhouse/viewers/ModelhouseRoomTypeButton.h"
#include "modelhouse/viewers/ModelhouseRoomTypeTag.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/viewers/WindowViewCameraController.h"
#include "modelhouse/walkthrough/ModelhouseCameraController.h"
#include "modelhouse/walkthrough/ModelhouseInteraction.h"
#include "modelhouse/walkthrough/ModelhouseMoveToPath.h"
#include "modelhouse/walkthrough/ModelhouseNpc.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "modelhouse/walkthrough/ModelhouseSceneControlEvent.h"
#include "modelhouse/walkthrough/ModelhouseUIPopup.h"
#include "modelhouse/walkthrough/ModelhouseZone.h"
#include "modelhouse/walkthrough/NpcDialogController.h"
#include "modelhouse/walkthrough/SpeechBubble.h"

namespace plinth::modelhouse {

// The types are spread over three registering functions, so a new component has to go into the
// right one. Each type that ConstructTourScene looks up is registered through
// RegisterBundleSceneComponents.
void RegisterModelhouseComponents() {
    RegisterComponents<ModelhouseAudioController, ModelhouseLoading, StandaloneUIModelhouseHandler>();
    RegisterComponents<ModelhouseCharacterScrollView, ModelhouseCharacterScrollCell>();
    RegisterComponents<ObjectCameraController, WindowViewCameraController, ModelhouseResortTypeSelector,
                       ModelhouseRoomTypeButton, ModelhouseRoomTypeTag>();
    RegisterComponents<ModelhousePlayer, ModelhouseMinimap, ModelhouseOldCameraController, ModelhouseGuidePoint>();
    RegisterContentComponents<ModelhouseFixedCameraZone>();
    RegisterBundleSceneComponents<ModelhouseNpc, ModelhousePlayerController, ModelhouseSceneControlEvent,
                                  ModelhouseCameraController, ModelhouseMoveToPath, ModelhouseZone, ModelhouseZoneSpot,
                                  ModelHouseCameraChangeTrigger>();
    RegisterBundleSceneComponents<ModelhouseResort, ModelhouseGalleryLoader, ModelhouseObjectVRPopup, VimeoController,
                                  ModelhouseResortVRPopup>();
    RegisterBundleSceneComponents<ModelhouseURPAsset, ModelhouseVimeoQualitySelector>();
    RegisterComponents<ModelhouseGalleryScrollView, ModelhouseGalleryImageScrollCell>();
    RegisterBundleSceneComponents<ModelhouseInteraction, ModelhouseUIPopup>();
    RegisterBundleSceneComponents<ModelhouseWebviewPopup, ModelhouseChatbotWebviewPopup, NpcDialogController>();
    RegisterComponents<SpeechBubble>();
}

// Each search asks for inactive objects too, because a component whose object is switched off now
// still needs its services when it is switched on later. A kind of component that the scene lacks
// gives an empty list, and its loop does nothing.
void ConstructTourScene(Scene& scene, ModelhouseManager& manager, IInputManager& input,
                        const PlinthDataProvider& launchOptions) {
    SceneObject& root = scene.Container();
    // All player controllers receive the input, though only the first one found is handed to the
    // dialogs below.
    for (const Ref<ModelhousePlayerController>& controller :
         root.GetComponentsInChildren<ModelhousePlayerController>(Inactive::Include))
        controller->Construct(input);
    // Looked up once, ahead of the dialogs that need it. It is null when the scene has no player
    // controller, and the dialogs then receive that null.
    const Ref<ModelhousePlayerController> player =
        root.GetComponentInChildren<ModelhousePlayerController>(Inactive::Include);
    // The rig is optional in the same way: without one, the beacons are constructed with a null
    // rig.
    const Ref<ModelhouseCameraController> rig =
        root.GetComponentInChildren<ModelhouseCameraController>(Inactive::Include);
    // Beacons draw on the most services. They share the manager's covering with the popups and its
    // controls with the NPCs, so these components act on the same state.
    for (const Ref<ModelhouseInteraction>& beacon :
         root.GetComponentsInChildren<ModelhouseInteraction>(Inactive::Include))
        beacon->Construct(input, manager.SceneParts(), manager.Covering(), manager.Controls(),
                          manager.AudioController(), rig);
    for (const Ref<ModelhouseUIPopup>& popup : root.GetComponentsInChildren<ModelhouseUIPopup>(Inactive::Include))
        popup->Construct(manager.UICollection(), manager.Covering());
    for (const Ref<ModelhouseNpc>& npc : root.GetComponentsInChildren<ModelhouseNpc>(Inactive::Include))
        npc->Construct(manager.Controls());
    // Must stay below the player lookup, since each dialog is given that controller.
    for (const Ref<NpcDialogController>& dialog : root.GetComponentsInChildren<NpcDialogController>(Inactive::Include))
        dialog->Construct(player, manager.UICollection());
    // The loaders are the only components here that receive the launch options.
    for (const Ref<ModelhouseGalleryLoader>& loader :
         root.GetComponentsInChildren<ModelhouseGalleryLoader>(Inactive::Include))
        loader->Construct(launchOptions);
}

}  // namespace plinth::modelhouse
