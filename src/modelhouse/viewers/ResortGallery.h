#pragma once

#include "engine/async/TaskScope.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace plinth::inline engine {
class Button;
}

namespace plinth::modelhouse {

class ModelhouseGalleryLoader;
class ModelhouseGalleryScrollView;

/// The resort viewer's photos of an area: the wait while they download, the button that opens them, and the panel
/// that pages through them by finger or by its arrows.
class ResortGallery {
public:
    /// The pager lays its cells out by passing once over them, a pause at each end.
    static constexpr float GalleryLayoutSeconds = 0.15f;

    /// What the gallery shows on the viewer; any of it may be missing.
    struct Controls {
        Ref<SceneObject> galleryBoard, LoadingIndicator;
        Ref<ModelhouseGalleryScrollView> galleryScrollView;
        Ref<Button> galleryButton, galleryPrevImageButton, galleryNextImageButton;
    };

    /// `loader` gives the downloads of the tour, or none.
    ResortGallery(TaskScope& tasks, std::function<void()> click, std::function<ModelhouseGalleryLoader*()> loader);

    void Attach(Controls shown) { controls = std::move(shown); }

    /// Closed, at an opening of the viewer.
    void Reset();
    /// False when the tour's loader has no entry for the area; without a loader no area has photos to wait for.
    bool Lists(int area) const;
    /// Downloads the area's photos, the loading indicator up meanwhile.
    Task<> WaitForGallery(int area);
    /// The button that opens the area's photos, with its icon, once they are there.
    void ShowGalleryButton(int area);
    void HideGalleryButton();
    /// The photos go, with the icons; the next area downloads its own.
    void ClearTextures();

    bool IsOpen() const;
    void OnClickGalleryButton(int area);
    void UpdateGalleryArrows();
    void OnClickGalleryBackButton();
    void OnClickGalleryPrevImageButton();
    void OnClickGalleryNextImageButton();

private:
    Task<> OpenGallery(int index);

    TaskScope& tasks;
    std::function<void()> click;
    std::function<ModelhouseGalleryLoader*()> loader;
    Controls controls;
    TaskHandle galleryRun;
};

}  // namespace plinth::modelhouse
