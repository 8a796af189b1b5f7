#pragma once

#include "engine/async/TaskScope.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/diagnostics/AnalyticsTypes.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace plinth::inline engine {
class Camera;
class RawImage;
class Slider;
}  // namespace plinth::inline engine

namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::inline ui {
class WidgetOwner;
}

namespace plinth::modelhouse {

class ObjectCameraController;
class WindowViewCameraController;

/// The type viewer's view out of a unit's window: photographs of the view at a few floors, chosen with a slider, on
/// the window of a copy of the unit model, seen through a camera of its own that drags turn. It is entered from the
/// plan of a unit model through a dolly of the plan's rig and a fade of the viewer's image, and holds the photographs
/// of one type at a time.
class ModelhouseObjectVRWindowView {
public:
    /// What the window view asks of the viewer that holds it.
    struct Host {
        /// Counts a download up or down; the viewer's indicator shows while any runs.
        std::function<void(bool)> setLoading;
        std::function<void(PinpointEventType, EventAttributes)> record;
        /// Whether the plan that the dolly starts from still shows.
        std::function<bool()> planShown;
        /// The window view has been laid out; the viewer shows its controls.
        std::function<void()> entered;
    };

    /// Finds its parts under `screen`: the window camera, which draws over `objectCamera`, the slider, the floor's
    /// label and the notices. `image` is the viewer's picture, which fades as the rig dollies into the window.
    void Attach(WidgetOwner& screen, const PlinthDataProvider& provider, Camera* objectCamera, Ref<RawImage> image,
                Ref<ObjectCameraController> rig, Host host);

    /// From the plan of `roomType`, whose object must hold the eye and the window; otherwise nothing happens. A change
    /// of floor fades the last photograph out on a copy of the window drawn with `crossfade`.
    void Start(const std::string& roomType, const Ref<SceneObject>& plan, MaterialPtr crossfade);
    /// Stops the crossfades and removes the window's copy and the photographs.
    void Release();
    /// Ends its downloads and the transition, when the viewer closes.
    void Stop();
    /// The photographs of the last window view, destroyed so that their memory goes at once.
    void ClearWindowViewTexture();

    /// A drag of the viewer's background while the window view shows.
    void OnDrag(Vec2 delta);
    void OnChangeWindowViewSlider(float value);

    /// From the start until the window view shows.
    bool IsTransitioning() const { return isTransitioning; }

private:
    Task<> StartWindowView();
    Task<> LoadWindowViewTexture(std::string roomType, std::string floor);
    Task<> LoadWindowViewTextures(std::string roomType, std::vector<std::string> floors);
    Task<> FadeEffect(float seconds);
    Task<> ChangeWindowEffect(Ref<SceneObject> fadeWindow, TexturePtr texture);
    void OnFinishEnterWindowViewFade();
    void EnterWindowView();
    void UpdateWindowViewTexture(const std::string& floor);
    TexturePtr GetWindowViewtexture(const std::string& roomType, const std::string& floor) const;
    void SetFloorText(const std::string& floor);

    WidgetOwner* screen = nullptr;
    const PlinthDataProvider* provider = nullptr;
    Host host;
    Ref<Camera> WindowViewCamera;
    Ref<modelhouse::WindowViewCameraController> WindowViewCameraController;
    Ref<RawImage> objectTexture;
    Ref<ObjectCameraController> roomTypeRig;
    Ref<SceneObject> windowViewRoot, notice;
    Ref<Slider> WindowViewSlider;
    MaterialPtr WindowViewTransparentMaterial;

    std::string SelectedRoomType;
    Ref<SceneObject> PlaneViewObject, WindowViewObject;
    bool isTransitioning = false;
    std::map<std::string, std::vector<std::pair<std::string, TexturePtr>>, std::less<>> WindowViewTextures;
    std::vector<std::pair<TaskHandle, Ref<SceneObject>>> WindowViewEffects;
    TaskHandle objectFade;
    float CurrentSlideValue = 0;

    TaskScope tasks;  // Last, so that its downloads end before what they fill.
};

}  // namespace plinth::modelhouse
