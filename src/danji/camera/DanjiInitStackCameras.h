#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/scene/Component.h"

namespace plinth::inline engine {
class Camera;
class Renderer;
}  // namespace plinth::inline engine

namespace plinth::danji {

/// What is drawn over the main camera's picture: the dimming of the scene, then the selected building, its panels and
/// the walk-through's guides, each by an overlay camera.
class DanjiInitStackCameras final : public Component {
public:
    /// Hides the dimming and adds the guides' camera.
    void Begin();
    /// Keeps the overlays' field of view that of the main camera.
    void Do();

    /// Shares out the layers and the post-processing between the cameras as that view needs them.
    void Arrange(DanjiCameraState state);
    void ShowHoPanels(bool show);

    void ShowDimming(bool show);
    /// Moves the dimming a share of the way to what that view has.
    void EaseDimming(DanjiCameraState state, float share);
    /// From 0 to 1, whether or not it is shown.
    float Dimming() const;

    void Describe(Fields& fields) override;

private:
    Camera& AddNewOverlayCamera(std::string name);

    Ref<Renderer> dimQuad;
    Ref<Camera> selectedDongCamera, hoPanelCamera, guideCamera;
};

}  // namespace plinth::danji
