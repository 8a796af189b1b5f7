/*
 * A tap is built up over three touch events: the press remembers the object under the pointer,
 * movement or a second finger forgets it, and the release selects it only if a second ray meets
 * the same object. Both rays test the layers of both views, so whatever stands in front blocks
 * what is behind it, and the view is checked only once the nearest hit is known.
 */
#include "danji/TouchPicker.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/scene/DanjiSelection.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "framework/input/IInputManager.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

namespace {

// A finger never rests perfectly still; beyond this in one frame it is a drag, not a tap.
constexpr float TapSlopPixels = 5;

constexpr LayerMask ComplexViewLayers = LayerMask::Of(DanjiLayer::DanjiDong, DanjiLayer::AreaBuilding);
constexpr LayerMask BuildingViewLayers = LayerMask::Of(DanjiLayer::DanjiHo);

// Any other state gives an empty mask, so a press there is never remembered and the release has
// nothing to select.
LayerMask PickableIn(DanjiCameraState state) {
    switch (state) {
    case DanjiCameraState::DanjiView: return ComplexViewLayers;
    case DanjiCameraState::DongView: return BuildingViewLayers;
    default: return {};
    }
}

}  // namespace

// Starting from the present makes `StayingTime` count from construction until the first touch
// comes.
TouchPicker::TouchPicker(const DanjiServices& services) : services(services), lastTouchTime(Time::Now()) {
    services.input.AddTouchDown(this, &TouchPicker::OnTouchDown);
    services.input.AddTouch(this, &TouchPicker::OnTouch);
    services.input.AddTouchUp(this, &TouchPicker::OnTouchUp);
}

float TouchPicker::StayingTime() const {
    return float(Time::Now() - lastTouchTime);
}

void TouchPicker::OnTouchDown(const Touch& touch) {
    if (touch.fingerId != 0 || services.input.IsPointerOverButton())
        return;

    const RaycastHit hit = CastAtPointer();
    if (hit && PickableIn(services.manager.LastCameraState()).Contains(hit.Object().Layer()))
        touchDownObject = hit.Object();
}

void TouchPicker::OnTouch(const Touch& touch) {
    // With a second finger it is a pinch, however slow.
    if (touch.fingerId != 0 || Length(touch.deltaPosition) > TapSlopPixels)
        touchDownObject = nullptr;
    // Reached for every finger and for drags too, so any touch restarts `StayingTime`.
    lastTouchTime = Time::Now();
}

// These handlers also get each new touch, first; that only clears what an unfinished tap has left behind.
void TouchPicker::OnTouchUp(const Touch& touch) {
    if (touch.fingerId != 0)
        return;

    // Emptied before the checks below, so a release that fails one of them still ends the tap.
    const Ref<SceneObject> pressed = std::exchange(touchDownObject, nullptr);
    if (!pressed || !touch.IsOver() || services.camera->IsStateChanging() || services.input.IsPointerOverButton())
        return;
    if (const RaycastHit hit = CastAtPointer(); hit && &hit.Object() == pressed.Get())
        Select(hit);
}

RaycastHit TouchPicker::CastAtPointer() const {
    const Vec2 pointer = Service<Input>().MousePosition();
    // A pointer outside the screen yields an empty hit, which both callers treat as having met
    // nothing.
    if (!Rect{{}, Screen::Size()}.Contains(pointer))
        return {};
    return Physics::Raycast(services.mainCamera->ScreenRay(pointer), Infinity, ComplexViewLayers | BuildingViewLayers);
}

void TouchPicker::Select(const RaycastHit& hit) const {
    DanjiSelection& selection = services.manager.Selection();
    // An object with neither renderer, or a unit that is empty, leaves the selection as it was.
    if (auto* dong = hit.Object().TryGet<DanjiDongRenderer>())
        selection.SelectDanjiDongRenderer(*dong, hit.point);
    else if (auto* ho = hit.Object().TryGet<DanjiHoRenderer>(); ho && !ho->IsEmpty())
        selection.SelectHoRenderer(*ho);
}

}  // namespace plinth::danji
