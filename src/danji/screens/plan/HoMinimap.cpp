/*
 * Takes one still picture of the selected unit from above with a camera of its own, then moves and
 * turns a marker over that picture each frame to match the main camera. OnShow frames the unit and
 * starts Capture, which keeps the projector on until it has drawn. The projector is made on first
 * use and kept until Release, so the other methods test for it before they touch it. While it is
 * switched off its position and lens still count, because the marker is placed through them.
 */
#include "danji/screens/plan/HoMinimap.h"

#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/Messages.h"
#include "danji/screens/plan/DuplexEntry.h"
#include "danji/screens/plan/PlanGeometry.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/Camera.h"

namespace plinth::danji {

namespace {

// Shown at half its size, the picture has smooth edges.
constexpr float Supersampling = 2;

}  // namespace

void HoMinimap::OnShow() {
    const Ref<DanjiHoRenderer>& ho = services->selection.SelectedHo();
    floor->Object().Parent()->SetActive(ho && ho->Data().meta.층갯수 > 1);
    if (!ho)
        return;

    floor->SetText(FloorLabel(ho->Model().ActiveFloorIndex()));
    if (!projector)
        Init();

    const Bounds bounds = ho->Model().GetGeneratedHoModelingBounds();
    // Bounds that cover no ground give no size, and then the view and the picture stay as they
    // were.
    if (const std::optional<float> size = CameraProjectionSize(bounds, projector->Aspect())) {
        projector->lens.orthographicSize = *size;
        // One full height above the centre is half a height above the top: bounds from 0 to 3 put
        // the camera at 4.5.
        projector->Object().SetPosition(bounds.Center() + axis::Up * bounds.Size().y);
        // An earlier wait is dropped first, so that two of them never switch the same projector.
        capture.StopAll();
        capture.Run(Capture());
    }
}

void HoMinimap::Release() {
    capture.StopAll();
    if (projector)
        Destroy(std::exchange(projector, {})->Object());
    if (picture)
        picture->SetTexture(nullptr);
}

void HoMinimap::Describe(Fields& fields) {
    fields("marker", marker);
    fields("sight", sight);
    fields("picture", picture);
    fields("floor", floor);
}

void HoMinimap::LateUpdate() {
    if (!projector)
        return;

    const IDanjiCameraController& camera = *services->camera;
    const float fieldOfView = camera.CalcWindowFocusFovAngle(DanjiCameraState::WindowView);
    // At a field of view of 90 degrees a quarter is filled and the turn is 45, half of the slice.
    sight->SetFillAmount(fieldOfView / 360);
    sight->Object().SetLocalEulerAngles({0, 0, fieldOfView / 2});

    const Vec2 share = projector->WorldToViewport(camera.Position());
    // Shares run from 0 to 1 and the offset counts from the middle: a share of 0.75 on a picture
    // 200 wide gives 50.
    marker->SetAnchoredPosition((share - 0.5f) * picture->Transform().Size());
    marker->Object().SetLocalEulerAngles({0, 0, HeadingOnPlan(camera.Forward())});
}

void HoMinimap::OnEnable() {
    Dispatcher::Get<MessageDanjiHoModelInteriorActiveWithRoof>().AddOnce(this, &HoMinimap::OnInteriorShown);
}

void HoMinimap::OnDisable() {
    Dispatcher::Get<MessageDanjiHoModelInteriorActiveWithRoof>().RemoveAll(this);
}

// Without its roof the interior is seen from above, so the plan follows it; a picture still to be taken goes first.
void HoMinimap::OnInteriorShown(bool active, bool roofActive) {
    if (projector)
        projector->Object().SetActive((active && !roofActive) || !captured);
}

void HoMinimap::Init() {
    projector = Instantiate(BuiltInAssets().Template("danji/plan/MinimapProjector.json").Require<Camera>());
    // The size is read only here, so the texture keeps it until Release and the next OnShow.
    projector->target = std::make_shared<RenderTexture>(IVec2(picture->Transform().WorldRect().Size() * Supersampling));
    projector->beforeDrawing.Add(this, [this] { captured = true; });
    picture->SetTexture(projector->target);
}

// At a lowered frame rate, not every frame is drawn.
Task<> HoMinimap::Capture() {
    // Cleared before the projector is switched on, so that only a drawing made from now on ends
    // the wait.
    captured = false;
    projector->Object().SetActive(true);
    while (!captured)
        co_await NextFrame();
    projector->Object().SetActive(false);
}

}  // namespace plinth::danji
