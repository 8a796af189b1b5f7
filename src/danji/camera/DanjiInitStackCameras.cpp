/*
 * Keeps the overlay cameras in step with the main one and decides which of them draw in each view.
 * `Begin` has to run before `Arrange`, which uses the guides' camera that `Begin` adds. `Arrange`
 * switches at once, while `EaseDimming` nears its target over repeated calls. The dimming's
 * strength is stored nowhere but in the alpha of the quad's material, which each step reads back.
 */
#include "danji/camera/DanjiInitStackCameras.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/DanjiLayer.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {

namespace {

constexpr LayerMask SelectedDongLayers = LayerMask::Of(DanjiLayer::DanjiHo, DanjiLayer::HoModel);
// The pipelines' list without features.
constexpr int OverlayRenderer = 1;
constexpr float DongViewDimming = 0.5f, DimmingSnap = 0.018f;

}  // namespace

void DanjiInitStackCameras::Begin() {
    ShowDimming(false);
    // A repeated call hides the dimming again but adds no second camera.
    if (guideCamera)
        return;

    guideCamera = AddNewOverlayCamera("CameraHoTourGuide");
    guideCamera->cullingMask = LayerMask::Of(DanjiLayer::HoTourGuide);
    guideCamera->Object().SetActive(false);
}

void DanjiInitStackCameras::Do() {
    const Camera& main = Object().Require<Camera>();
    // Goes through the main camera's stack, not the fields here, so overlays that others put there
    // follow too.
    for (const Ref<Camera>& overlay : main.stack)
        overlay->lens.fieldOfView = main.lens.fieldOfView;
}

void DanjiInitStackCameras::Arrange(DanjiCameraState state) {
    // In the building view the building is drawn after the dimming, so that it alone stays bright.
    const bool dongView = state == DanjiCameraState::DongView;
    Camera& main = Object().Require<Camera>();
    // Only the building's layers are removed or put back. The rest of the mask stays, and a second
    // call for the same state changes nothing.
    main.cullingMask = dongView ? main.cullingMask & ~SelectedDongLayers : main.cullingMask | SelectedDongLayers;
    main.postProcessing = !dongView;
    selectedDongCamera->Object().SetActive(dongView);

    guideCamera->Object().SetActive(state == DanjiCameraState::WindowView);
}

void DanjiInitStackCameras::ShowHoPanels(bool show) {
    hoPanelCamera->Object().SetActive(show);
}

void DanjiInitStackCameras::ShowDimming(bool show) {
    dimQuad->Object().SetActive(show);
}

// With a share of 0.1, a move from 0 towards 0.5 gives 0.05, then 0.095. Such steps shrink and
// would never quite arrive, so within `DimmingSnap` the alpha takes the target itself.
void DanjiInitStackCameras::EaseDimming(DanjiCameraState state, float share) {
    const float target = state == DanjiCameraState::DongView ? DongViewDimming : 0;
    const float alpha = Lerp(Dimming(), target, share);
    Material& material = dimQuad->OwnMaterial();
    material.SetColor(material.GetColor().WithAlpha(EqualsApproximately(alpha, target, DimmingSnap) ? target : alpha));
}

float DanjiInitStackCameras::Dimming() const {
    return dimQuad->SharedMaterial()->GetColor().a;
}

// `guideCamera` is left out because `Begin` creates it at run time.
void DanjiInitStackCameras::Describe(Fields& fields) {
    fields("dimQuad", dimQuad);
    fields("selectedDongCamera", selectedDongCamera);
    fields("hoPanelCamera", hoPanelCamera);
}

Camera& DanjiInitStackCameras::AddNewOverlayCamera(std::string name) {
    Camera& main = Object().Require<Camera>();
    Camera& overlay = SceneObject::Create(std::move(name), Object()).AddComponent<Camera>();
    // The copy comes first, since it could overwrite the overlay's own settings below.
    overlay.CopyFrom(main);
    overlay.overlay = true;
    overlay.shadows = overlay.postProcessing = false;
    overlay.rendererIndex = OverlayRenderer;
    // Being in the stack is also how `Do` finds the new camera.
    main.stack.emplace_back(overlay);
    return overlay;
}

}  // namespace plinth::danji
