#pragma once

#include "engine/scene/Event.h"
#include "ui/widgets/CanvasEffect.h"

namespace plinth::inline ui {

/// Fades its object out from opaque, ever more slowly.
class CanvasFadeOut : public DelayedEffect {
public:
    void Describe(Fields& fields) override;

    /// The alpha to reach.
    float Alpha = 0;
    Event<> OnCompleteFadeOutEvent;

private:
    void OnEnable() override;
    void OnDisable() override { group.Release(); }
    void Step(float deltaTime) override;

    GroupAlpha group;
};

}  // namespace plinth::inline ui
