/*
 * Eases the line towards `targetX` each frame. Dragging, enabling and the move methods only choose
 * that target or the speed, apart from the jump to the right edge on enabling.
 */
#include "ui/widgets/CompareDivider.h"

#include "engine/assets/Fields.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"

namespace plinth::inline ui {
namespace {

constexpr float EnterSpeed = 7, DragSpeed = 25;
constexpr float EdgeMargin = 60;
constexpr float PulseSpeed = 0.075f, PulseDepth = 0.1f, FaintestArrow = 0.05f;

}  // namespace

void CompareDivider::MoveTo(float x, float newSpeed) {
    targetX = x;
    speed = newSpeed;
}

void CompareDivider::ToCenter(float newSpeed) {
    // With a screen 1000 wide and a bar of 20 the target is 490, half a bar short of the middle.
    MoveTo((Screen::Size().x - Object().Require<RectTransform>("Bar").Width()) / 2, newSpeed);
}

void CompareDivider::ToRight(float newSpeed) {
    MoveTo(Screen::Size().x, newSpeed);
}

void CompareDivider::OnBeginDrag(const PointerEvent&) {
    // The line keeps this speed after the drag, until `MoveTo` sets another.
    speed = DragSpeed;
}

void CompareDivider::OnDrag(const PointerEvent& event) {
    // On a screen 1000 wide a drag can take the target from 60 to 940. `MoveTo` has no such
    // margin.
    targetX = Clamp(event.position.x, EdgeMargin, Screen::Size().x - EdgeMargin);
}

void CompareDivider::Describe(Fields& fields) {
    fields("initPos", initPos);
}

void CompareDivider::OnCreate() {
    arrow = Object().Require("Arrow").GetOrAddComponent<CanvasGroup>();
    arrow->alpha = 0;
}

void CompareDivider::OnEnable() {
    Transform().SetAnchoredX(Screen::Size().x);
    // The centre is worked out here because it depends on the screen's width at the time.
    if (initPos == Centered)
        ToCenter(EnterSpeed);
    else
        MoveTo(initPos, EnterSpeed);
}

void CompareDivider::Update() {
    // The arrow stays faint, with an alpha between 0.05 and 0.15.
    arrow->alpha = PingPong(float(Time::Now()) * PulseSpeed, PulseDepth) + FaintestArrow;
    Transform().SetAnchoredX(Lerp(Transform().AnchoredPosition().x, targetX, Time::Delta() * speed));
}

}  // namespace plinth::inline ui
