/*
 * Keeps an overhead picture of the model house on screen, with a marker that follows the avatar
 * and a wedge for the main camera's sight. `Init` must come first: it measures the model, stores
 * the avatar and the main camera, and fits the projector, and until then `Update` returns at once.
 * After that each frame moves the marker and then the projector. A change of resolution goes
 * through `Resize`, which replaces the texture shared by the projector and the raw image and fits
 * the projection again.
 */
#include "modelhouse/unopened/ModelhouseMinimap.h"

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/geometry/MeshExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "modelhouse/unopened/OldCameraRules.h"
#include "ui/helpers/UiState.h"

namespace plinth::modelhouse {

namespace {

/// The model under "minimap" is a model at this scale.
constexpr float ModelScale = 0.3f;

}  // namespace

void ModelhouseMinimap::Describe(Fields& fields) {
    fields("Projector", Projector);
    fields("Panel", Panel);
    fields("SightImage", SightImage);
    fields("RenderTargetRawImage", RenderTargetRawImage);
    fields("OffsetY", OffsetY);
}

// A map is drawn into a texture from the start, so that a change of screen has one to replace.
void ModelhouseMinimap::OnCreate() {
    if (Panel)
        if (RectTransform* parent = Panel->ParentRect())
            MinimapView = *parent;
    if (Projector && RenderTargetRawImage && !Projector->target) {
        // `UpdateRenderTexture` returns early without a target, so this one-pixel texture gets it
        // past that check and is replaced at once by one of screen size.
        Projector->target = std::make_shared<RenderTexture>(IVec2(1));
        UpdateRenderTexture();
    }
}

void ModelhouseMinimap::OnEnable() {
    // Removing first keeps a second enabling from subscribing the handler twice.
    UiHelper::State().OnChangeResoluton.Remove(this, &ModelhouseMinimap::OnChangeResoluton);
    UiHelper::State().OnChangeResoluton.Add(this, &ModelhouseMinimap::OnChangeResoluton);
}

void ModelhouseMinimap::OnDestroy() {
    StopRoutines();
    resizing = {};
    UiHelper::State().OnChangeResoluton.Remove(this, &ModelhouseMinimap::OnChangeResoluton);
}

void ModelhouseMinimap::Init(Ref<SceneObject> player, Ref<Camera> mainCamera) {
    if (!MinimapView && Panel)
        if (RectTransform* parent = Panel->ParentRect())
            MinimapView = *parent;
    ModelhouseBounds = GenerateModelhouseBounds();
    Player = std::move(player);
    MainCamera = std::move(mainCamera);
    UpdateProjector();
}

Bounds ModelhouseMinimap::GenerateModelhouseBounds() {
    const Ref<SceneObject> model = Service<Scenes>().Find("minimap");
    if (!model)
        return {};
    std::vector<CombineInstance> instances;
    MaterialPtr material;
    for (const Ref<MeshRenderer>& renderer : model->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh)
            continue;
        // Each mesh carries its own world transform, so the joined vertices are already in world
        // space.
        instances.push_back({renderer->mesh, renderer->Object().LocalToWorld()});
        if (!material)
            material = renderer->SharedMaterial();
    }
    if (instances.empty())
        return {};

    // The joined model only measures the house; the projector draws the house itself.
    SceneObject& combined = SceneObject::Create("CombinedMinimap", Object());
    // The vertices hold world positions, so the object must sit at the origin unrotated, or the
    // parent's placement would be applied on top.
    combined.SetPosition({});
    combined.SetRotation({});
    MeshRenderer& drawn = combined.AddComponent<MeshRenderer>();
    drawn.Construct(MeshExtensions::Combine(instances), material);
    const Vec3 size = drawn.WorldBounds().Size();
    drawn.SetEnabled(false);
    // A joined mesh of 40 by 20 on the ground gives a box of 12 by 6. The height comes from
    // `OffsetY`, not from the mesh: 10 gives 3.
    return Bounds::FromCenter(model->Position(), {size.x * ModelScale, OffsetY * ModelScale, size.z * ModelScale});
}

void ModelhouseMinimap::UpdateProjector() {
    if (!Projector)
        return;
    Projector->Object().SetActive(true);
    UpdateProjectorPosition();
    UpdateProjectionSize(ModelhouseBounds);
}

void ModelhouseMinimap::UpdateProjectorPosition() {
    if (Projector && Player)
        Projector->Object().SetPosition(Player->Position() + Vec3(0, OffsetY, 0));
}

// The whole box fits, whichever of its sides is the longer for the picture's shape.
void ModelhouseMinimap::UpdateProjectionSize(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    // A box without depth leaves the lens as it was, and keeps the ratio below from dividing by
    // zero.
    if (size.z <= 0)
        return;
    const float aspect = Projector->Aspect(), ratio = size.x / size.z;
    // The orthographic size is half the picture's height. For a box of 12 by 6 the ratio is 2: at
    // aspect 2.5 the depth decides and the size is 3; at aspect 1.5 the width decides and it is 4,
    // which shows 4 * 1.5 = 6 to either side.
    Projector->lens.orthographicSize = aspect >= ratio ? size.z / 2 : ratio / aspect * size.z / 2;
}

void ModelhouseMinimap::UpdateRenderTexture() {
    if (!Projector || !Projector->target)
        return;
    const IVec2 size = Screen::Size();
    // A screen that reports a zero side still gets a texture of at least one pixel each way.
    Projector->target = std::make_shared<RenderTexture>(glm::max(size, IVec2(1)), TargetFormat::ColorAndDepth);
    Projector->target->name = Object().Name();
    if (RenderTargetRawImage)
        RenderTargetRawImage->SetTexture(Projector->target);
}

void ModelhouseMinimap::UpdatePanel() {
    const Vec3 at = Projector->WorldToScreen(Player->Position());
    const float sight = SightAngle(MainCamera->lens.fieldOfView, MainCamera->Aspect());
    if (SightImage) {
        // A sight of 90 degrees fills a quarter of the circle and turns the image by 45.
        SightImage->SetFillAmount(sight / 360);
        SightImage->Object().SetLocalEulerAngles({0, 0, sight / 2});
    }
    // Flattening the view direction keeps the main camera's pitch out of the marker's heading.
    const Vec3 ahead = ProjectOnPlane(MainCamera->Object().Forward(), axis::Up);
    Panel->Object().SetLocalEulerAngles({0, 0, SignedAngle(ahead, -axis::Forward, axis::Up)});
    const Vec2 view = MinimapView ? MinimapView->Size() : Vec2(0);
    // Moves the origin to the middle of the view: in one of 1920 by 1080, the point (960, 540)
    // becomes (0, 0).
    Panel->SetAnchoredPosition(Vec2(at) - view / 2.f);
}

void ModelhouseMinimap::OnChangeResoluton(int, int) {
    // Further changes while a resize is waiting start no second one; the waiting one reads the
    // screen size when it resumes, so the arguments are not needed.
    if (!resizing.IsRunning() && Object().ActiveInHierarchy())
        resizing = StartRoutine(Resize());
}

Task<> ModelhouseMinimap::Resize() {
    co_await EndOfFrame();
    UpdateRenderTexture();
    if (Player && MainCamera)
        UpdateProjector();
    resizing = {};
}

void ModelhouseMinimap::Update() {
    if (!Player || !MainCamera || !Projector)
        return;
    UpdatePanel();
    UpdateProjectorPosition();
}

}  // namespace plinth::modelhouse
