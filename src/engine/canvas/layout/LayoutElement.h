#pragma once

#include "engine/canvas/layout/Layout.h"

namespace plinth::inline engine {

/// Changes what layout groups and fitters make of its object.
class LayoutElement final : public RectComponent {
public:
    /// An ignored object keeps its own anchors within a group.
    bool IsIgnored() const { return ignore; }
    float Flex() const { return flex; }
    LayoutSize Limit(LayoutSize size, CanvasAxis axis) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void Invalidate();

    bool ignore = false;
    float flex = 0;
    Vec2 min, max{Infinity};
};

/// Whether a group leaves this child out.
bool IsLayoutIgnored(const SceneObject& object);

}  // namespace plinth::inline engine
