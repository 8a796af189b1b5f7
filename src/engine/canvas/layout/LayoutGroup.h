#pragma once

#include "engine/canvas/layout/Layout.h"

namespace plinth::inline engine {

/// Places its active children one after another. A child keeps a width or height that the template or code gave it,
/// and otherwise gets that of its content. Where room is short, texts that can wrap give way.
class LayoutGroup : public RectComponent, public ILayoutContent {
public:
    const Insets& Padding() const { return padding; }
    float Spacing() const { return spacing; }

    LayoutSize Measure(CanvasAxis axis) override;
    /// Sizes and places the children along one axis.
    void Arrange(CanvasAxis axis);

    void Describe(Fields& fields) override;

protected:
    LayoutGroup(CanvasAxis direction, Alignment alignment, bool stretch)
        : direction(direction), alignment(alignment), stretch(stretch) {}

private:
    struct Item {
        Ref<RectTransform> rect;
        LayoutSize size;
    };

    void OnEnable() override { Transform().InvalidateLayout(); }
    void OnDisable() override { Transform().InvalidateLayout(); }
    void OnChildrenChanged() override;

    std::vector<Item> Items(CanvasAxis axis) const;
    LayoutSize SizeOf(RectTransform& child, CanvasAxis axis) const;
    void ArrangeAlong(std::vector<Item>& items, float start, float room, float share) const;
    /// `offset` is from the left or the top.
    static void Put(const Item& item, CanvasAxis axis, float offset, float length);

    CanvasAxis direction;
    Alignment alignment;
    /// Whether children without a size of their own fill the group across its direction.
    bool stretch;
    Insets padding;
    float spacing = 0;
};

/// From left to right; by default centred vertically.
class RowLayout final : public LayoutGroup {
public:
    RowLayout() : LayoutGroup(AxisX, Alignment::Left, false) {}
};

/// From top to bottom; by default as wide as the group.
class ColumnLayout final : public LayoutGroup {
public:
    ColumnLayout() : LayoutGroup(AxisY, Alignment::Top, true) {}
};

}  // namespace plinth::inline engine
