/*
 * Measures and places children in a line, with the same code for rows and columns. Both Measure
 * and Arrange start from Items, which asks SizeOf for what each child wants on that axis. Along
 * the direction ArrangeAlong shares out the room, across it each child is placed by itself, and
 * Put then lays out the child's own content before the next child is placed.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace plinth::inline engine {

void LayoutGroup::OnChildrenChanged() {
    if (IsActiveAndEnabled())
        Transform().InvalidateLayout();
}

LayoutSize LayoutGroup::SizeOf(RectTransform& child, CanvasAxis axis) const {
    const SceneObject& object = child.Object();
    const auto* element = EnabledComponent<LayoutElement>(object);
    const auto* fitter = EnabledComponent<ContentSizeFitter>(object);
    const float flex = axis == direction && element ? element->Flex() : 0;
    // A fitted or fixed length is both minimum and preferred, so the child neither shrinks nor
    // grows. A flex share overrides a fixed length, but not a fitter.
    if (fitter || (child.fixed[axis] && flex == 0)) {
        const float length = fitter ? fitter->FittedSize(axis) : child.SizeDelta()[axis];
        return {length, length};
    }

    const float flexible = axis == direction ? flex : float(stretch);
    const bool hasContent = EnabledComponent<LayoutGroup>(object) || EnabledComponent<Text>(object);
    // The size that a bare rectangle was stretched to last time says nothing of what it needs.
    LayoutSize size = flexible == 0 || hasContent ? Layout::ContentSize(child, axis)
                      : element                   ? element->Limit({}, axis)
                                                  : LayoutSize();
    size.flexible = flexible;
    return size;
}

std::vector<LayoutGroup::Item> LayoutGroup::Items(CanvasAxis axis) const {
    std::vector<Item> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        auto* rect = child.TryGet<RectTransform>();
        if (rect && child.ActiveSelf() && !IsLayoutIgnored(child))
            items.push_back({rect, SizeOf(*rect, axis)});
    }
    return items;
}

LayoutSize LayoutGroup::Measure(CanvasAxis axis) {
    const std::vector<Item> items = Items(axis);
    // Here x is the minimum and y the preferred length. They add up along the direction, while
    // across it the largest child counts.
    Vec2 total;
    for (const Item& item : items) {
        const Vec2 size(item.size.min, item.size.preferred);
        total = axis == direction ? total + size : glm::max(total, size);
    }

    // Three children have two gaps; an empty group must not count minus one.
    total += padding.Total()[axis] + (axis == direction && !items.empty() ? spacing * float(items.size() - 1) : 0);
    return {total.x, total.y};
}

void LayoutGroup::Arrange(CanvasAxis axis) {
    std::vector<Item> items = Items(axis);
    const float start = axis == AxisX ? padding.left : padding.top;
    const float room = Transform().Size()[axis] - padding.Total()[axis];
    // Offsets run down from the top while the alignment's y runs up, hence the reversal.
    const float share = axis == AxisX ? ShareOf(alignment).x : 1 - ShareOf(alignment).y;
    if (axis == direction)
        return ArrangeAlong(items, start, room, share);

    for (const Item& item : items) {
        // With a minimum of 20 and a preferred length of 60, a room of 100 gives 60, 40 gives 40
        // and 10 gives 20, which then overflows.
        const float length = item.size.flexible > 0 ? room : Clamp(room, item.size.min, item.size.preferred);
        Put(item, axis, start + (room - length) * share, length);
    }
}

void LayoutGroup::ArrangeAlong(std::vector<Item>& items, float start, float room, float share) const {
    // One extra spacing makes up for the loop taking one off per child. A room of 300 with spacing
    // 10, a child of 100 and two flexible ones leaves 310 - 110 - 10 - 10 = 180.
    float spare = room + spacing, flexible = 0, slack = 0;
    for (Item& item : items) {
        // Flexible children divide the room by their shares, not by their content.
        if (item.size.flexible > 0)
            item.size.preferred = item.size.min = 0;
        spare -= item.size.preferred + spacing;
        flexible += item.size.flexible;
        slack += item.size.preferred - item.size.min;
    }

    // With shares of 1 and 3, those 180 become 45 and 135.
    const float growth = spare > 0 && flexible > 0 ? spare / flexible : 0;
    // If 30 are lacking and the children can give up 60, each gives up half of its own slack. The
    // limit of 1 keeps them at their minimum or above.
    const float shrinkage = spare < 0 && slack > 0 ? std::min(-spare / slack, 1.f) : 0;
    // Alignment applies to what growth and shrinkage leave over, which is negative when even the
    // minimums overflow.
    float offset = start + (spare - growth * flexible + shrinkage * slack) * share;
    for (const Item& item : items) {
        const float length = Lerp(item.size.preferred, item.size.min, shrinkage) + item.size.flexible * growth;
        Put(item, direction, offset, length);
        offset += length + spacing;
    }
}

void LayoutGroup::Put(const Item& item, CanvasAxis axis, float offset, float length) {
    RectTransform& rect = *item.rect;
    Vec2 position = rect.AnchoredPosition();
    // The child hangs from the left or top edge, with y upwards: offset 10, length 40 and a
    // centred pivot give x = 30 or y = -30.
    position[axis] = axis == AxisX ? offset + length * rect.pivot.x : -offset - length * (1 - rect.pivot.y);
    rect.anchorMin[axis] = rect.anchorMax[axis] = axis == AxisX ? 0 : 1;
    rect.sizeDelta[axis] = length;
    rect.SetAnchoredPosition(position);
    Layout::Arrange(rect, axis);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("spacing", spacing);
    fields("align", alignment);
    fields("stretch", stretch);
}

}  // namespace plinth::inline engine
