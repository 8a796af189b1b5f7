/*
 * Raises the alpha of the object's group from 0 to `Alpha`, a step each frame, and then raises the
 * event. Enabling starts over and, if there is a delay, hides the children; the first step or a
 * disabling shows them again.
 */
#include "ui/widgets/CanvasFadeIn.h"

#include "engine/assets/Fields.h"

namespace plinth::inline ui {
namespace {

constexpr float AsGoodAsOpaque = 0.99f;

}  // namespace

void CanvasFadeIn::Describe(Fields& fields) {
    DelayedEffect::Describe(fields);
    fields("alpha", Alpha);
    fields("linear", Linear);
    fields("syncTime", SyncTime);
    fields("fadeTime", FadeTime);
    fields("destroyOnComplete", DestroyOnComplete);
}

void CanvasFadeIn::OnEnable() {
    DelayedEffect::OnEnable();
    group.Take(Object(), 0);
    progress = 0;
    if (!Pause())
        return;

    for (const Ref<SceneObject>& child : Object().Children()) {
        // Only active children are noted, so one that was inactive before the delay stays so after
        // it.
        if (child->ActiveSelf()) {
            hiddenChildren.push_back(child);
            child->SetActive(false);
        }
    }
}

void CanvasFadeIn::OnDisable() {
    group.Release();
    ShowChildren();
}

void CanvasFadeIn::Step(float deltaTime) {
    ShowChildren();
    const float alpha = NextAlpha(deltaTime);
    // Easing nears its target without quite reaching it. With an `Alpha` of 1 the fade ends once
    // past 0.99; with 0.5 only the approximate comparison ends it.
    completed = alpha > AsGoodAsOpaque || Approximately(alpha, Alpha);
    group.Set(completed ? Alpha : alpha);
    if (!completed)
        return;

    if (DestroyOnComplete)
        Destroy(this);
    OnCompleteFadeInEvent.Raise();
}

float CanvasFadeIn::NextAlpha(float deltaTime) {
    // A `Speed` of 2 and frames of 0.1 seconds close a fifth of the gap each time: 0, 0.2, 0.36.
    if (!SyncTime && !Linear)
        return Lerp(group.Get(), Alpha, deltaTime * Speed);

    // `SyncTime` takes precedence over `Linear`. A `FadeTime` of 0 completes the fade in one step.
    progress += !SyncTime ? deltaTime * Speed : FadeTime > 0 ? deltaTime / FadeTime : 1;
    return Lerp(0, Alpha, progress);
}

void CanvasFadeIn::ShowChildren() {
    // The list is emptied first, so the calls from later steps find nothing to do.
    for (const Ref<SceneObject>& child : std::exchange(hiddenChildren, {}))
        if (child)
            child->SetActive(true);
}

}  // namespace plinth::inline ui
