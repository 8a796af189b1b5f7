/*
 * Shows a compass and arrows in front of the eye and turns clicks and taps into strides of the
 * walker. Construct reads each arrow's direction once. Do then places the guides and activates the
 * arrows whose way is open, and Tap relies on that activation to decide whether a stride is
 * allowed.
 */
#include "danji/camera/tour/DanjiHoTourGuides.h"

#include "danji/camera/tour/TourWalker.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace plinth::danji {

namespace {

// In the viewport, and in metres before the eye.
const Vec3 GuidePlace{0.5f, 0.3f, 0.5f};
// Looking up by this many degrees, the guides tilt towards the eye and sink the most; looking down as much, lie flat.
constexpr float FullPitch = 20, MostTilt = 13, MostSinking = 0.05f;
// The share of the screen's width at each side in which a tap steps sideways.
constexpr float SideZone = 0.2f;

}  // namespace

void DanjiHoTourGuides::Construct(Camera& eye, TourWalker& tourWalker) {
    camera = eye;
    walker = tourWalker;
    for (const Ref<SceneObject>& arrow : pad->Children()) {
        // The rotation about z runs counterclockwise, hence the minus: an arrow at 270 becomes
        // -270, which wraps to 90, the right.
        const float degrees = WrapDegrees(-arrow->LocalEulerAngles().z);
        arrows.push_back({arrow, degrees});
        // The heading is worked out at the click, so it follows the line of sight of that moment.
        arrow->GetComponentInChildren<Button>()->clicked.Add(
            &tourWalker, [&tourWalker, degrees] { tourWalker.Move(tourWalker.Heading(degrees)); });
    }
}

void DanjiHoTourGuides::Do(bool visible) {
    Place();
    // Hiding changes only the alpha. The arrows are still switched below, so Tap works from
    // current states while the guides are invisible.
    for (const Ref<SceneObject>& guide : {compass, pad})
        guide->Require<CanvasGroup>().alpha = visible ? 1 : 0;
    for (const Arrow& arrow : arrows)
        arrow.object->SetActive(walker->IsOpen(walker->Heading(arrow.degrees)));
}

void DanjiHoTourGuides::Tap(Vec2 position) {
    const SceneObject& eye = camera->Object();
    const float width = float(camera->PixelSize().x);
    const auto stepIfOffered = [&](float degrees, Vec3 direction) {
        if (IsOffered(degrees))
            walker->Move(direction);
    };

    // The sides are tested first, so a tap in a lower corner steps sideways. On a screen 1000
    // pixels wide they are x below 200 and x above 800. A side whose arrow is not offered does
    // nothing; it does not fall through to back or forwards.
    if (position.x < SideZone * width)
        stepIfOffered(270, -eye.Right());
    else if (position.x > width - SideZone * width)
        stepIfOffered(90, eye.Right());
    else if (position.y < camera->WorldToScreen(compass->Position()).y)
        stepIfOffered(180, -eye.Forward());
    else
        stepIfOffered(0, eye.Forward());
}

void DanjiHoTourGuides::Describe(Fields& fields) {
    fields("compass", compass);
    fields("pad", pad);
}

void DanjiHoTourGuides::Place() {
    const SceneObject& eye = camera->Object();
    const Vec3 angles = EulerAngles(eye.Rotation());
    // Brings the angle to a signed one: 350 becomes -10, which is looking up.
    const float pitch = DeltaAngle(0, angles.x);
    Object().SetPosition(camera->ViewportToWorld(GuidePlace) + axis::Down * Lerp(0, MostSinking, -pitch / FullPitch));

    // Level sight gives half the tilt, 6.5 degrees; looking up by 10 gives 0.75 of it, 9.75, and
    // looking down by 20 none.
    const Quat tilt = AngleAxis(MostTilt * InverseLerp(FullPitch, -FullPitch, pitch), -eye.Right());
    compass->SetRotation(tilt * Euler(90, 0, 0));
    // Only the pad takes the eye's yaw; the tilt is applied after it, about the eye's own right,
    // so both lean alike.
    pad->SetRotation(tilt * Euler(90, angles.y, 0));
}

bool DanjiHoTourGuides::IsOffered(float degrees) const {
    return std::ranges::any_of(arrows, [&](const Arrow& arrow) {
        return Approximately(arrow.degrees, degrees) && arrow.object->ActiveSelf();
    });
}

}  // namespace plinth::danji
