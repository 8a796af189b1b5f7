/*
 * Steps an object's local scale from source to dest each frame until it gets there, then calls the
 * callback. SetInterploation only stores the settings; Activate rewinds the time and clears
 * `complete`, which lets Update work.
 */
#include "ui/widgets/ScaleInterpolator.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/ThrottleHandler.h"

namespace plinth::inline ui {

void ScaleInterpolator::SetInterploation(Vec3 newSource, Vec3 newDest, Curve newCurve, float newSpeed,
                                         std::function<void()> newOnComplete) {
    source = newSource;
    dest = newDest;
    curve = std::move(newCurve);
    speed = newSpeed;
    onComplete = std::move(newOnComplete);
}

void ScaleInterpolator::Activate() {
    Object().SetLocalScale(source);
    time = 0;
    complete = false;
}

void ScaleInterpolator::Describe(Fields& fields) {
    fields("mode", Mode);
    fields("source", source);
    fields("dest", dest);
    fields("curve", curve);
    fields("speed", speed);
}

void ScaleInterpolator::OnEnable() {
    if (Mode == ActivateMode::Appear)
        Activate();
}

void ScaleInterpolator::OnDisable() {
    // Disabling in the middle of a run ends it without calling the callback.
    Object().SetLocalScale(source);
    complete = true;
}

void ScaleInterpolator::Update() {
    if (complete)
        return;

    Service<ThrottleHandler>().RequestFullThrottle("ScaleInterpolator:Update");
    // Time stops at 1, so the curve is read no further than `speed`. With a linear curve and a
    // speed of 2, the end is reached after half a second.
    time = std::min(time + Time::Delta(), 1.f);
    const Vec3 scale = source + (dest - source) * curve.Evaluate(speed * time);
    Object().SetLocalScale(scale);
    // The scale decides, not the time: a curve that touches its end value early finishes there,
    // and equal source and dest finish in the first update.
    complete = Approximately(scale, dest);
    // A copy, since the callback may set the next one.
    if (const auto callback = complete ? onComplete : nullptr)
        callback();
}

}  // namespace plinth::inline ui
