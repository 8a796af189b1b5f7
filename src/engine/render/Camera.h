#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

/// What a camera starts from. An overlay keeps the colour in any case, and the depth only with `Nothing`.
enum class ClearMode { Sky, Color, Depth, Nothing };
constexpr auto EnumNames(ClearMode) {
    return std::array{"Sky", "Color", "Depth", "Nothing"};
}

/// All that `Camera::CopyFrom` copies.
struct CameraSettings {
    Lens lens;
    ClearMode clear = ClearMode::Sky;
    Color background = colors::Black;
    LayerMask cullingMask = LayerMask::All();
    /// The layers whose volumes apply.
    LayerMask volumeMask = LayerMask::All();
    /// Cameras with a target draw first; otherwise the lower depth does.
    float depth = 0;
    /// Which of the pipeline's lists of features it draws with.
    int rendererIndex = 0;
    bool shadows = true;
    bool postProcessing = false;
    /// An overlay draws only as part of another camera's stack.
    bool overlay = false;
    /// Null for the screen.
    RenderTexturePtr target;
};

/// Draws the scene along its object's +z. Screen points are pixels of its target from the bottom left, viewport points
/// run from 0 to 1, and the z of both is the depth in front of the camera.
class Camera : public Component, public CameraSettings {
public:
    /// The enabled camera that draws to the screen first.
    static Ref<Camera> Main();

    /// Takes the other's settings and world placement, but not its stack.
    void CopyFrom(const Camera& other);

    IVec2 PixelSize() const;
    float Aspect() const { return CurrentView().Aspect(); }
    View CurrentView() const { return {Object().Position(), Object().Rotation(), lens, PixelSize()}; }
    Frustum ViewFrustum() const { return Frustum::From(CurrentView().ViewProjection()); }
    /// In the world: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> FrustumCorners(float atDepth) const { return CurrentView().Corners(atDepth); }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }
    Vec3 ViewportToWorld(Vec3 point) const { return CurrentView().PointAt(point, point.z); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }
    /// Starts on the near plane; the direction has length 1.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(point / Vec2(PixelSize())); }

    void Describe(Fields& fields) override;

    /// Overlays that draw over this camera's picture, in order, while they are enabled. They share its shadows.
    std::vector<Ref<Camera>> stack;
    /// Raised in each drawn frame in which this camera is enabled, before anything is drawn.
    Event<> beforeDrawing;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace plinth::inline engine
