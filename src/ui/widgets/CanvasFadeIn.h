#pragma once

#include "engine/scene/Event.h"
#include "ui/widgets/CanvasEffect.h"

#include <vector>

namespace plinth::inline ui {

/// Fades its object in: by default ever more slowly. During the delay its children are inactive.
class CanvasFadeIn : public DelayedEffect {
public:
    void Describe(Fields& fields) override;

    /// The alpha to reach.
    float Alpha = 1;
    /// At an even pace, in 1 / `Speed` seconds.
    bool Linear = false;
    /// At an even pace, in `FadeTime` seconds.
    bool SyncTime = false;
    float FadeTime = 0;
    /// Destroys this component.
    bool DestroyOnComplete = false;
    Event<> OnCompleteFadeInEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(float deltaTime) override;
    float NextAlpha(float deltaTime);
    void ShowChildren();

    GroupAlpha group;
    std::vector<Ref<SceneObject>> hiddenChildren;
    float progress = 0;
};

}  // namespace plinth::inline ui
