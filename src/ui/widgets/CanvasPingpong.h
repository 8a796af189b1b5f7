#pragma once

#include "ui/widgets/CanvasEffect.h"

namespace plinth::inline ui {

/// Makes its object pulse between `MinAlpha` and opaque.
class CanvasPingpong : public Component {
public:
    void Describe(Fields& fields) override;

    float Speed = 1;
    float MinAlpha = 0.2f;

private:
    void OnEnable() override { group.Take(Object(), reverse ? 1 : 0); }
    void OnDisable() override { group.Release(); }
    void Update() override;

    bool reverse = false;
    /// Keeps all such pulses in step.
    bool useEngineTime = false;
    GroupAlpha group;
    float elapsed = 0;
};

}  // namespace plinth::inline ui
