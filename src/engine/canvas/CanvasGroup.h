#pragma once

#include "engine/canvas/RectTransform.h"

namespace plinth::inline engine {

/// Fades or locks its object and all below it.
class CanvasGroup final : public RectComponent {
public:
    void Describe(Fields& fields) override;

    /// Multiplies with those above. Even at 0 it does not stop touches.
    float alpha = 1;
    /// Whether the widgets respond.
    bool interactable = true;
    /// Without it, touches pass through.
    bool blocksRaycasts = true;

private:
    void OnCreate() override { Transform().roles.group = this; }
};

}  // namespace plinth::inline engine
