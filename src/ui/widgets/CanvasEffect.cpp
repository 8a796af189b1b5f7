/*
 * Counts the delay down after each enabling and then calls `Step` once a frame until the subclass
 * sets `completed`.
 */
#include "ui/widgets/CanvasEffect.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/system/Time.h"

namespace plinth::inline ui {

void DelayedEffect::Describe(Fields& fields) {
    fields("speed", Speed);
    fields("delay", Delay);
}

void DelayedEffect::OnEnable() {
    remainDelay = Delay;
    completed = false;
}

void DelayedEffect::Update() {
    // The frame that uses up the delay does not step; its surplus time is dropped.
    if (Pause())
        remainDelay -= Time::Delta();
    else if (!completed)
        Step(Time::Delta());
}

void GroupAlpha::Take(SceneObject& object, float alpha) {
    // `added` must survive repeated calls: the second one finds the group that the first one
    // added.
    added = added || !object.TryGet<CanvasGroup>();
    group = object.GetOrAddComponent<CanvasGroup>();
    Set(alpha);
}

void GroupAlpha::Release() {
    if (added && group)
        Set(1);
}

float GroupAlpha::Get() const {
    return group->alpha;
}

void GroupAlpha::Set(float alpha) {
    group->alpha = alpha;
}

}  // namespace plinth::inline ui
