#pragma once

#include "engine/async/TaskScope.h"
#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {
class Camera;
class Graphic;
class RawImage;
class RectTransform;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

/// The model house seen from above, drawn into a texture by a camera of its own, with a marker for the avatar and the
/// cone of what the main camera sees. It keeps its texture the size of the screen, and shows the avatar once `Init`
/// has named it.
class ModelhouseMinimap : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<SceneObject> player, Ref<Camera> mainCamera);
    /// Joins what lies under the scene's object "minimap" into one mesh, and gives a box around it.
    Bounds GenerateModelhouseBounds();
    void UpdateProjector();
    void UpdateProjectorPosition();
    void UpdateProjectionSize(const Bounds& bounds);
    void UpdateRenderTexture();
    void UpdatePanel();
    void OnChangeResoluton(int width, int height);

    Ref<Camera> Projector;
    /// The marker, and the cone inside it.
    Ref<RectTransform> Panel;
    Ref<Graphic> SightImage;
    Ref<RawImage> RenderTargetRawImage;
    /// The projector's height over the avatar.
    float OffsetY = 10;

    const Bounds& GetModelhouseBounds() const { return ModelhouseBounds; }
    bool IsResizing() const { return resizing.IsRunning(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    Task<> Resize();

    Ref<RectTransform> MinimapView;
    Bounds ModelhouseBounds{};
    Ref<Camera> MainCamera;
    Ref<SceneObject> Player;
    TaskHandle resizing;
};

}  // namespace plinth::modelhouse
