/*
 * Moves the target's anchored x a share of the remaining way to the screen's width each frame.
 * Arrival and disabling both end in `Finish`.
 */
#include "ui/widgets/CanvasFadeMove.h"

#include "engine/Engine.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/ThrottleHandler.h"

namespace plinth::inline ui {

void CanvasFadeMove::SetTarget(RectTransform& rect, bool reset) {
    target = rect;
    origin = reset ? std::optional(rect.AnchoredPosition()) : std::nullopt;
}

void CanvasFadeMove::Step(float deltaTime) {
    if (!target)
        return;

    Service<ThrottleHandler>().RequestFullThrottle("CanvasFadeMove:Update");
    const float edge = Screen::Size().x;
    const float x = Lerp(target->AnchoredPosition().x, edge, deltaTime * Speed);
    // The steps keep shrinking, so the last unit is jumped: with the edge at 1000, 999.5 has
    // arrived.
    const bool arrived = edge - x < 1;
    target->SetAnchoredX(arrived ? edge : x);
    if (arrived) {
        Finish();
        Destroy(this);
    }
}

void CanvasFadeMove::Finish() {
    // The exchange keeps a disabling after arrival from moving the rectangle a second time.
    if (!std::exchange(completed, true) && target && origin)
        target->SetAnchoredPosition(*origin);
}

}  // namespace plinth::inline ui
