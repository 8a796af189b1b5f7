/*
 * Casts one ray from the outer eye back into the room to find where the inner eye fits.
 */
#include "danji/camera/flights/WindowEyes.h"

#include "engine/physics/Physics.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

WindowEyes WindowEyes::Find(Vec3 eye, Vec3 window, float height, float backOffset) {
    WindowEyes eyes{.window = WithY(window, height), .outer = WithY(eye, height)};
    const Ray inward{eyes.outer, -eyes.Outward()};
    const RaycastHit surface = Physics::Raycast(inward, backOffset, LayerMask::Of(DanjiLayer::HoProjection));
    // A surface nearer than the clearance leaves the inner eye at the outer one.
    eyes.inner = inward.At(surface ? std::max(surface.distance - WallClearance, 0.f) : backOffset);
    return eyes;
}

}  // namespace plinth::danji
