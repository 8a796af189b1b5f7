/*
 * Turns one finger's touches into walking: a touch-down places the pad and fixes its pivot, a drag
 * turns the finger's offset from that pivot into a direction and a speed, and a release puts the
 * pad away and lets the avatar stop. The touch listeners follow the object's enabling and
 * disabling, while the hide message is heard from Begin to Close. The handlers share isTouchDown,
 * which a touch-down sets and a release clears.
 */
#include "modelhouse/screens/ModelhouseDPad.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "framework/input/IInputManager.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseMessages.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

namespace plinth::modelhouse {

void ModelhouseDPad::Construct(ModelhouseManager& manager, IInputManager& input) {
    modelhouseManager = &manager;
    inputManager = &input;
}

void ModelhouseDPad::OnCreate() {
    Compass = Object().Require<RectTransform>("compass");
    Indicator = Object().Require<RectTransform>("indicator");
    DPadRect = Object().Require<RectTransform>("dpad_area");
}

void ModelhouseDPad::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    Player = param.Require<ModelhouseDPadParam>().Player;
    Indicator->SetAnchoredPosition({});
    Camera = modelhouseManager->SceneParts().ModelhouseCamera();
    open = true;
    Dispatcher::Get<MessageUIHide>().AddOnce(this, &ModelhouseDPad::OnHide);
    PivotPoint = CompassPosition();
    DPadRect->Object().SetActive(false);
}

void ModelhouseDPad::Close() {
    ScreenUI::Close();
    open = false;
    Dispatcher::Get<MessageUIHide>().Remove(this, &ModelhouseDPad::OnHide);
}

void ModelhouseDPad::OnEnable() {
    ScreenUI::OnEnable();
    // The exchange keeps a second enable from adding the handlers twice. Without an input manager
    // it is not reached, so a later enable can still subscribe.
    if (!inputManager || std::exchange(listening, true))
        return;
    inputManager->AddTouchDown(this, &ModelhouseDPad::OnTouchDown);
    inputManager->AddTouchUp(this, &ModelhouseDPad::OnTouchUp);
    inputManager->AddTouchDrag(this, &ModelhouseDPad::OnTouchDrag);
}

void ModelhouseDPad::OnDisable() {
    ScreenUI::OnDisable();
    // The touch-up of a finger still held will no longer be heard after this, so the hold ends
    // here and the buttons come back.
    isTouchDown = false;
    ReleaseDPad();
    if (!inputManager || !std::exchange(listening, false))
        return;
    inputManager->RemoveTouchDown(this, &ModelhouseDPad::OnTouchDown);
    inputManager->RemoveTouchUp(this, &ModelhouseDPad::OnTouchUp);
    inputManager->RemoveTouchDrag(this, &ModelhouseDPad::OnTouchDrag);
}

Vec3 ModelhouseDPad::CompassPosition() const {
    return Compass->Object().Position();
}

void ModelhouseDPad::OnTouchDown(const Touch& touch) {
    const Ref<ModelhousePlayer> avatar = Player ? Player->Avatar() : nullptr;
    if (touch.fingerId != 0 || isTouchDown || !avatar || !avatar->IsAbleToMove() || inputManager->IsPointerOverButton())
        return;
    isTouchDown = true;
    DPadRect->Object().SetActive(true);
    DPadRect->Object().SetPosition({touch.position.x, touch.position.y, 0});
    // Read after the pad has been placed under the finger; drags are measured from here until the
    // next touch-down.
    PivotPoint = CompassPosition();
    modelhouseManager->EnableUIButtons(false);
}

void ModelhouseDPad::OnTouchDrag(const Touch& touch) {
    if (touch.fingerId != 0)
        return;
    if (!isTouchDown)
        return ReleaseDPad();

    TargetPoint = {touch.position.x, touch.position.y, 0};
    Vec3 offset = TargetPoint - PivotPoint;
    // The authored radius is brought to the screen's scale: at a scale of 0.5 the limit is 112.5,
    // and an offset of 300 is cut to that with its direction kept.
    if (const float limit = Object().WorldScale().x * PadRadius; Length(offset) > limit)
        offset = Normalized(offset) * limit;
    Indicator->Object().SetLocalPosition(DPadRect->Object().InverseTransformPoint(PivotPoint + offset) * Vec3(1, 1, 0));

    if (!Camera || !Player)
        return;
    // A finger back on the centre has no direction; the zero vector it gives stops the avatar.
    const float angle = SqrLength(offset) > 0 ? SignedAngle(Vec2(0, 1), Normalized(Vec2(offset))) : 0;
    // The angle is taken from screen up, so a finger straight above the pivot gives 0 and walks
    // along the camera's forward.
    const Vec3 walk = Normalized(AngleAxis(-angle, axis::Up) * Camera->Object().Forward());
    // At scale 1 a full stretch gives a vector of length 225 * 2 = 450.
    Player->MoveByPad(walk * (Length(offset) * OffsetToVelocity));
}

void ModelhouseDPad::OnTouchUp(const Touch& touch) {
    // Over a button any finger's lift releases the pad; elsewhere only that of the first finger,
    // while it holds the pad.
    if (inputManager->IsPointerOverButton() || (touch.fingerId == 0 && isTouchDown))
        ReleaseDPad(false);
}

void ModelhouseDPad::ReleaseDPad(bool stopAutomaticWalk) {
    isTouchDown = false;
    // OnCreate fills the references, so a release before it has only the flag to clear.
    if (!Indicator)
        return;
    Indicator->SetAnchoredPosition({});
    DPadRect->Object().SetActive(false);
    if (modelhouseManager)
        modelhouseManager->EnableUIButtons(true);
    const Ref<ModelhousePlayer> avatar = Player ? Player->Avatar() : nullptr;
    if (avatar && (stopAutomaticWalk || !avatar->IsAutoMoving()))
        Player->Stop();
}

void ModelhouseDPad::OnReleaseDPadEvent() {
    if (!open)
        return;
    isTouchDown = false;
    ReleaseDPad();
}

void ModelhouseDPad::OnHide(bool hide) {
    Object().SetActive(!hide);
}

}  // namespace plinth::modelhouse
