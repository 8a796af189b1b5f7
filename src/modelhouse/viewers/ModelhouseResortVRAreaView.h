#pragma once

#include "engine/async/TaskScope.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/diagnostics/AnalyticsTypes.h"
#include "modelhouse/viewers/ModelhouseResort.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace plinth::inline engine {
class Animator;
class Button;
class Camera;
class CameraBrain;
class CanvasGroup;
class RawImage;
class Text;
class VirtualCamera;
}  // namespace plinth::inline engine

namespace plinth::inline ui {
class WidgetOwner;
}

namespace plinth::modelhouse {

class ObjectCameraController;
class ResortColoring;
class ResortGallery;

/// The resort viewer's view of one area: chosen by its marker or from the list, the camera blends from wherever it
/// is to the area's viewpoint while the rest of the resort dims, the sky lounge and the pool fade in a picture of
/// their own over the end of the blend, and a bottom modal gives the area's title and description and then its
/// photos. Back blends to the overview, where the markers follow their areas on the model.
class ModelhouseResortVRAreaView {
public:
    /// Below this many seconds the pictures of the sky lounge and the pool could not fade in before a blend ends.
    static constexpr float ViewportFadeSeconds = 0.3f;
    static constexpr float HighlightSeconds = 0.3f;
    /// The area viewpoints' field of view.
    static constexpr float AreaFieldOfView = 30;

    /// The analytics names of the areas, and the group each belongs to.
    static const std::array<std::string_view, ResortAreaCount> buttonNames;
    static std::string_view DialogName(int area);

    /// The cameras of the viewer: the blends run between the main viewpoint and the resort's own two.
    struct Cameras {
        /// Draws the resort; the blends start where it stands.
        Ref<Camera> objectCamera;
        /// The pictures' fade ends with its default blend.
        Ref<CameraBrain> brain;
        /// The overview's viewpoint.
        Ref<VirtualCamera> main;
    };
    /// The viewer's own controls, which an area view hides and its end shows again; any of it may be missing.
    struct Controls {
        Ref<SceneObject> areaList, leftBottom, rightBottom, cardinalPoints;
        Ref<Button> closeButton, backButton;
    };
    /// What the area view asks of the viewer that holds it.
    struct Host {
        std::function<void()> click;
        std::function<void(PinpointEventType, EventAttributes)> record;
        /// Starts a change of the resort's colours, in place of the one under way.
        std::function<void(std::function<Task<>()>)> recolor;
        /// A blend has ended; the viewer decides whether the rig may turn the resort now.
        std::function<void()> freeRig;
    };

    /// Its blends and fades run in the viewer's `tasks`; `gallery` holds the photos of the area shown. `resort` and
    /// `coloring` are the viewer's own, read as each opening changes them; either may be none.
    ModelhouseResortVRAreaView(TaskScope& tasks, ResortGallery& gallery, const Ref<ModelhouseResort>& resort,
                               const std::unique_ptr<ResortColoring>& coloring);

    /// Finds its parts under `screen`: the picture "ViewportBG", the markers under "Beacons", whose taps it takes
    /// as it takes those of the list's entries "area_0" to "area_11", and the modal "BottomModal" with its texts and
    /// the screen's animator.
    void Attach(WidgetOwner& screen, Cameras cameras, Ref<ObjectCameraController> rig, Controls shown, Host given);
    /// The pictures of the sky lounge and the pool, from the resort open now.
    void SetViewportPictures(std::vector<TexturePtr> pictures) { viewportSprites = std::move(pictures); }

    /// The overview at an opening, with its controls, whatever area an earlier opening was left in.
    void Reset();
    /// Hides the picture of the sky lounge and the pool.
    void HideViewport();
    /// Each marker follows its area through the viewer's camera, and they show.
    void PinMarkers();
    /// In each frame of the overview: the markers show unless the list does, and those of the near view only while the
    /// rig is near.
    void UpdateMarkers(bool listShown);

    void OnClickAreaButton(int index);
    /// The marker's name begins with its area and "_".
    void OnClickBeaconButton(const SceneObject& button);
    void OnBackButtonClick();
    /// Raised by the viewer's camera when its brain has finished a blend.
    void OnCameraBlendComplete();
    /// The modal's animation events.
    void OnModalShown();
    void OnModalHidden();

    /// -1 in the overview.
    int SelectedArea() const { return currentSelectedViewportIndex; }
    bool IsCameraBlending() const { return isCameraBlending; }

private:
    /// An area that the bundle leaves without what its view needs is not entered, and the log names it: half
    /// entered, it would leave the visitor a blend that never ends, or no way back or out.
    bool CanEnter(int index) const;
    void SelectResortArea(int index);
    void StartBlend(int priority);
    Task<> CameraBlendingToViewport(int index);
    Task<> WaitForGallery(int index);
    void ShowBottomModal();
    void BackToResortMain();
    Task<> CameraBlendingToMain();
    Task<> FadeViewport(bool in, float delay);

    TaskScope& tasks;
    ResortGallery& gallery;
    Cameras cameras;
    Ref<ObjectCameraController> objectCameraController;
    Controls controls;
    Host host;

    const Ref<ModelhouseResort>& resort;
    const std::unique_ptr<ResortColoring>& coloring;

    Ref<CanvasGroup> ViewportBG;
    Ref<RawImage> viewportImage;
    std::vector<TexturePtr> viewportSprites;
    Ref<SceneObject> beaconsTransform, bottomModal;
    std::vector<Ref<SceneObject>> beacons, nearViewBeacons;
    Ref<Animator> bottomModalAnim;
    Ref<Text> resortAreaTitle, resortDescription;

    bool isCameraBlending = false;
    int currentSelectedViewportIndex = -1;
    Ref<SceneObject> selectedViewportObject;
    TaskHandle fade, highlightRun;
};

/// Puts a virtual camera where `at` stands, turned as it is.
void PlaceCamera(VirtualCamera& camera, const SceneObject& at);
/// Lets the brain follow a virtual camera, or not; one that is missing is passed over.
void SetCameraLive(const Ref<VirtualCamera>& camera, bool live);

}  // namespace plinth::modelhouse
