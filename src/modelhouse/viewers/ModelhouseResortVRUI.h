#pragma once

#include "engine/async/TaskScope.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/render/RenderTexture.h"
#include "framework/diagnostics/AnalyticsTypes.h"
#include "modelhouse/viewers/ModelhouseResort.h"
#include "modelhouse/viewers/ModelhouseResortVRAreaView.h"
#include "modelhouse/viewers/ResortClock.h"
#include "modelhouse/viewers/ResortGallery.h"
#include "modelhouse/viewers/ViewerTarget.h"
#include "ui/core/ScreenUI.h"

#include <memory>
#include <optional>

namespace plinth::inline engine {
class Animator;
class Button;
class Camera;
class CameraBlendEventHelper;
class RawImage;
class Toggle;
class VirtualCamera;
}  // namespace plinth::inline engine

namespace plinth::inline ui {
class AnimationEventCallback;
}

namespace plinth::modelhouse {

class ModelhouseManager;
class ObjectCameraController;
class ResortColoring;

/// The resort beside the development, shown full screen with a camera of its own: it flies in, then turns and zooms
/// under the finger. Each area's marker takes the camera to that area, dims the rest and shows its story and photos;
/// the night toggle runs the sky through the evening and lights the windows hour by hour. Closing puts the resort
/// back in daylight at the tour's hour.
class ModelhouseResortVRUI : public ScreenUI, public IBackButtonEventReceiver {
public:
    struct ModelhouseResortVRUIParam {
        /// Ends the beacon's interaction that opened the screen; empty when none did.
        std::function<void()> Interaction;
        /// The resort of the scene itself, which the screen borrows while it is open.
        Ref<SceneObject> resortModel;
        /// Shown with the resort; may be none.
        Ref<SceneObject> enviromentObjects;
        /// Loads the photos of the resort's areas; from the scene's "GalleryLoader", where it has one.
        Ref<ModelhouseGalleryLoader> galleryLoader;
    };

    ModelhouseResortVRUI();
    ~ModelhouseResortVRUI() override;

    void Construct(ModelhouseManager& manager) { modelhouseManager = &manager; }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Do() override;
    void Close() override;
    void Release(ReleaseReason reason) override;
    void OnBackButtonEventReceived() override;
    bool CustomLifeCycle() const override { return false; }

    void OnDrag(const PointerEvent& event);
    void OnPointUpBackground(const PointerEvent& event);
    void ToggleDayNight(const std::string& name, bool isOn);

    /// -1 in the overview.
    int SelectedArea() const { return areaView.SelectedArea(); }
    bool IsCameraBlending() const { return areaView.IsCameraBlending(); }
    bool IsFlyingIn() const;
    /// True while the sky runs to an hour.
    bool IsClockRunning() const { return clock.IsRunning(); }
    const ResortColoring* Coloring() const { return coloring.get(); }
    Ref<ObjectCameraController> Rig() const { return objectCameraController; }

private:
    using Param = ModelhouseResortVRUIParam;

    void WireHandlers();
    void AttachResort();
    void FitCameraTexture(IVec2 size);
    void OnAnimationEvent(const std::string& name);
    void OnChangeResoluton(int width, int height);

    void OnClickListMenuButton();
    void ToggleAreaList();

    void OnClickVideoPlay();
    void ChangeTopView();
    void ZoomIn();
    void ZoomOut();
    void HideTutorial();
    /// The rig turns the resort only in the overview, once the fly-in, any blend and the tutorial are over.
    void FreeRig();

    /// The resort's colours change by one run at a time.
    void Recolor(const std::function<Task<>()>& run);

    void PlayClick() const;
    void Record(PinpointEventType type, EventAttributes attributes = {}) const;

    ModelhouseManager* modelhouseManager = nullptr;

    Ref<Camera> objectCamera;
    /// Made again only when the screen's size differs.
    ViewerTarget target;
    Ref<RawImage> objectTexture;
    Ref<SceneObject> background, touchIcon, tutorialObject;
    Ref<ObjectCameraController> objectCameraController;
    Ref<CameraBlendEventHelper> blendWatcher;
    Ref<VirtualCamera> virtualCamera;
    Ref<SceneObject> modelObject, enviromentObjects;
    Ref<ModelhouseResort> resort;
    /// Whose clip events the fly-in raises.
    Ref<Animator> resortEvents;
    Ref<SceneObject> safeArea, areaList, leftBottom, rightBottom, cardinalPoints;
    Ref<Button> closeButton, backButton, backButtonAtModal;
    /// On means night.
    Ref<Toggle> toggleDayNight;
    std::string vimeoURL;
    std::vector<PointerEvent> DragEvents;

    Param param;
    bool tutorialShown = false;
    std::unique_ptr<ResortColoring> coloring;

    /// The tour's sky, which lights the resort as it lights the tour: the screen borrows its clock while open, as it
    /// borrows the resort.
    ResortClock clock;
    ResortGallery gallery;
    ModelhouseResortVRAreaView areaView;
    TaskHandle colorRun;
    TaskScope tasks;  // Last, so that its routines end before what they use.
};

}  // namespace plinth::modelhouse
