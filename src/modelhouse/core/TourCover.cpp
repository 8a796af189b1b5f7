/*
 * Switches off the parts of the tour that a screen hides and switches them on again, with one flag
 * of `TourCover` for each part. Covers are not counted: the first uncovering that names a part
 * gives it back, however many covers named it. A screen should therefore uncover with the same
 * flags it covered with. The camera and the mirror have a state of their own to return to, which
 * `coveredCamera` and `tourReflects` remember.
 */
#include "modelhouse/core/TourCover.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/render/PlanarReflection.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeProfile.h"
#include "engine/scene/Scenes.h"
#include "modelhouse/core/ModelhouseMessages.h"

namespace plinth::modelhouse {

// Until this has run both references are empty, and the camera and brain flags have no effect.
void TourCovering::Take(const Ref<Camera>& tourCamera, const Ref<SceneObject>& rig) {
    MainCamera = tourCamera;
    cameraRig = rig;
}

void TourCovering::CoverTour(const TourCover& parts) {
    if (parts.hud)
        Dispatcher::Get<MessageUIHide>().Dispatch(true);
    if (parts.depthOfField)
        SetEnableDOF(true);
    if (parts.reflection)
        ShowReflection(false);
    // A second cover finds the camera already disabled and leaves `coveredCamera` as it is, so the
    // first cover's record survives.
    if (parts.tourCamera && MainCamera && MainCamera->Enabled()) {
        coveredCamera = MainCamera;
        MainCamera->SetEnabled(false);
    }
    if (parts.cameraBrain)
        SetBrainEnabled(false);
}

void TourCovering::UncoverTour(const TourCover& parts) {
    if (parts.hud)
        Dispatcher::Get<MessageUIHide>().Dispatch(false);
    if (parts.depthOfField)
        SetEnableDOF(false);
    // Returns to the tour's own choice rather than to true, so a device without the mirror does
    // not gain one when a screen closes.
    if (parts.reflection)
        ShowReflection(tourReflects);
    if (parts.tourCamera) {
        if (coveredCamera)
            coveredCamera->SetEnabled(true);
        // Forgetting the camera makes a repeated uncovering harmless to one that has since been
        // disabled for another reason.
        coveredCamera = nullptr;
    }
    if (parts.cameraBrain)
        SetBrainEnabled(true);
}

// Looks the volume up by name at each call. A scene without that object, its profile or its depth
// of field is left alone.
void TourCovering::SetEnableDOF(bool enable) {
    const Ref<SceneObject> volume = Service<Scenes>().Find("GlobalVolume");
    const Ref<Volume> component = volume ? volume->GetComponent<Volume>() : nullptr;
    if (component && component->profile && component->profile->depthOfField)
        component->profile->depthOfField->active = enable;
}

void TourCovering::ShowReflection(bool show) {
    // Inactive objects are searched too, so a mirror that is off can still be found. The result is
    // kept; while there is none, each call searches again.
    if (!planarReflectionRenderer)
        planarReflectionRenderer = Service<Scenes>().FindComponent<PlanarReflection>(Inactive::Include);
    if (planarReflectionRenderer)
        planarReflectionRenderer->SetEnabled(show);
}

void TourCovering::SetBrainEnabled(bool enabled) const {
    if (cameraRig)
        if (const Ref<CameraBrain> brain = cameraRig->GetComponent<CameraBrain>())
            brain->SetEnabled(enabled);
}

}  // namespace plinth::modelhouse
