/*
 * Watches a box from a camera and calls the listener when its visibility flips. `Init` stores the
 * state and reports first; `Update` then compares each new test with `lastInView`, which `Report`
 * replaces.
 */
#include "framework/util/BoundsOcclusionChecker.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::inline framework {

void BoundsOcclusionChecker::Init(Camera& viewer, const Bounds& box, OnChange listener) {
    camera = viewer;
    bounds = box;
    onChange = std::move(listener);
    // The listener runs before `Init` returns.
    Report(IsInView());
}

bool BoundsOcclusionChecker::IsInView() const {
    return camera->ViewFrustum().Intersects(bounds) &&
           !Physics::Linecast(camera->Object().Position(), bounds.Center(), LayerMask::Of(DanjiLayer::HoProjection));
}

void BoundsOcclusionChecker::Update() {
    // Until `Init` has run there is neither a camera nor a listener to call.
    if (camera && IsInView() != lastInView)
        Report(!lastInView);
}

}  // namespace plinth::inline framework
