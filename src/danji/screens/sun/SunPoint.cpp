/*
 * Keeps an icon over a point of the world by projecting it onto the screen, and reports whether
 * the icon is near enough and visible enough to be used in a line.
 */
#include "danji/screens/sun/SunPoint.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"

namespace plinth::danji {

namespace {

constexpr float MarginPixels = 500;
constexpr float FaintestAlpha = 0.1f;

}  // namespace

void SunPoint::Initialize() {
    TagUI::Initialize();
    panel = Object().Require("panel");
}

void SunPoint::SetPosition(Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;

    const Vec3 projected = camera->WorldToScreen(position);
    // z is the depth, and a point behind the camera would project to a misleading place. The icon
    // then keeps its last position and is hidden.
    panel->SetActive(projected.z > 0);
    if (projected.z > 0)
        Object().SetPosition({Vec2(projected), 0});
}

bool SunPoint::IsNearScreen() const {
    // On a screen 1920 wide, x may run from -500 to 2420. A hidden panel never counts, as its
    // position is out of date.
    return panel->IsLive() && Rect{Vec2(-MarginPixels), Screen::Size() + MarginPixels}.Contains(ScreenPosition());
}

void SunPoint::Appear() {
    Object().Require<Animator>().SetTrigger("appear");
}

bool SunPoint::HasAppeared() const {
    // Judged by the icon's present opacity, not by whether Appear was called.
    return Object().Require<CanvasGroup>().alpha >= FaintestAlpha;
}

}  // namespace plinth::danji
