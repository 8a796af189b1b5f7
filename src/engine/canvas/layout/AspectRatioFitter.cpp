/*
 * Derives one side of a rectangle from the other, or both from the parent, so that width over
 * height stays at the ratio. Enabling it subscribes Apply to sizeChanged of its own rectangle and
 * of the parent, and disabling it undoes that. Setters and loaded fields end in Apply as well.
 */
#include "engine/canvas/layout/AspectRatioFitter.h"

#include "engine/assets/Fields.h"
#include "engine/util/Finally.h"

#include <cmath>

namespace plinth::inline engine {

void AspectRatioFitter::SetMode(AspectMode value) {
    if (std::exchange(mode, value) != value)
        Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    if (std::exchange(aspectRatio, ratio) != ratio)
        Apply();
}

void AspectRatioFitter::Apply() {
    if (mode == AspectMode::None || !(aspectRatio > 0) || !std::isfinite(aspectRatio) || applying || !Enabled())
        return;
    // Apply listens to the rectangle that it resizes, so the flag makes a nested call return at
    // once. Every return below clears it again.
    const Finally done([this] { applying = false; });
    applying = true;

    RectTransform& rect = Transform();
    switch (mode) {
    case AspectMode::WidthControlsHeight: rect.SetHeight(rect.Width() / aspectRatio); return;
    case AspectMode::HeightControlsWidth: rect.SetWidth(rect.Height() * aspectRatio); return;
    default: break;
    }
    const RectTransform* parent = rect.ParentRect();
    if (!parent || !(parent->Width() > 0) || !(parent->Height() > 0))
        return;
    const Vec2 room = parent->Size();
    // In a room of 200 by 100 with ratio 1, fitting goes by height and gives 100 by 100, covering
    // goes by width and gives 200 by 200.
    const bool wider = room.x / room.y > aspectRatio;
    // Fitting inside is bound by the shorter side of the room for this shape, covering by the longer.
    const bool byHeight = wider == (mode == AspectMode::FitInParent);
    const Vec2 size = byHeight ? Vec2(room.y * aspectRatio, room.y) : Vec2(room.x, room.x / aspectRatio);
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetSize(size);
    rect.SetAnchoredPosition((0.5f - rect.Pivot()) * (room - size));
}

void AspectRatioFitter::OnFieldsSet() {
    RectComponent::OnFieldsSet();
    Apply();
}

void AspectRatioFitter::OnParentChanged(Keep) {
    if (Enabled())
        Watch();
}

void AspectRatioFitter::Watch() {
    // Dropping the old subscriptions first keeps Apply from being added twice and lets go of a
    // former parent.
    Unwatch();
    RectTransform& rect = Transform();
    if (RectTransform* parent = rect.ParentRect()) {
        watched = *parent;
        parent->sizeChanged.Add(this, &AspectRatioFitter::Apply);
    }
    rect.sizeChanged.Add(this, &AspectRatioFitter::Apply);
    Apply();
}

void AspectRatioFitter::Unwatch() {
    if (watched)
        watched->sizeChanged.RemoveAll(this);
    watched = {};
    if (auto* rect = Object().TryGet<RectTransform>())
        rect->sizeChanged.RemoveAll(this);
}

void AspectRatioFitter::Describe(Fields& fields) {
    fields("mode", mode);
    fields("ratio", aspectRatio);
}

}  // namespace plinth::inline engine
