/*
 * Takes the group's alpha from 1 towards `Alpha`, each step covering a share of what is left, and
 * raises the event in the step that completes it.
 */
#include "ui/widgets/CanvasFadeOut.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "framework/diagnostics/ThrottleHandler.h"

namespace plinth::inline ui {
namespace {

constexpr float AsGoodAsGone = 0.01f;

}  // namespace

void CanvasFadeOut::Describe(Fields& fields) {
    DelayedEffect::Describe(fields);
    fields("alpha", Alpha);
}

void CanvasFadeOut::OnEnable() {
    DelayedEffect::OnEnable();
    group.Take(Object(), 1);
}

void CanvasFadeOut::Step(float deltaTime) {
    Service<ThrottleHandler>().RequestFullThrottle("CanvasFadeOut:Update");
    const float alpha = Lerp(group.Get(), Alpha, deltaTime * Speed);
    // Below 0.01 the alpha jumps to `Alpha`; a target of 0.5 is ended by the approximate
    // comparison instead.
    completed = alpha < AsGoodAsGone || Approximately(alpha, Alpha);
    group.Set(completed ? Alpha : alpha);
    if (completed)
        OnCompleteFadeOutEvent.Raise();
}

}  // namespace plinth::inline ui
