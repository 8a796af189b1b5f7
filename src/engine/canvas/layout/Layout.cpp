/*
 * Collects rectangles whose layout is out of date and lays them out together in Flush. Each is
 * first traced up to its outermost group, whose rebuild reaches nested groups through
 * LayoutGroup::Put. A rebuild finishes the widths before the heights, and on each axis the fitter
 * runs before the group, which divides up the fitted size.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/Engine.h"
#include "engine/canvas/CanvasWork.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/system/Log.h"
#include "engine/util/Finally.h"

namespace plinth::inline engine {
namespace {

// One layout can resize the next; should two keep resizing each other, the rest waits for the next frame.
constexpr int MostRounds = 16;

bool Arranges(const RectTransform& rect) {
    return EnabledComponent<LayoutGroup>(rect.Object()) || EnabledComponent<ContentSizeFitter>(rect.Object());
}

/// The outermost of the groups that directly hold each other and `rect`.
RectTransform& RootOf(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    const bool placed = parent && EnabledComponent<LayoutGroup>(parent->Object()) && !IsLayoutIgnored(rect.Object());
    return placed ? RootOf(*parent) : rect;
}

}  // namespace

void Layout::Invalidate(RectTransform& rect) {
    RectTransform& root = RootOf(rect);
    // The flag keeps a root from being queued twice, and also stops requests that come from its
    // own rebuild.
    if (root.layoutQueued || !root.Object().IsLive() || !Arranges(root))
        return;
    root.layoutQueued = true;
    Service<Layout>().queue.emplace_back(root);
}

void Layout::Flush() {
    for (int round = 0; round < MostRounds && !queue.empty(); ++round) {
        // Taking the whole queue out lets a rebuild add new entries without disturbing this loop;
        // they wait for the next round.
        for (const Ref<RectTransform>& rect : std::exchange(queue, {})) {
            if (!rect)
                continue;
            // Cleared before Rebuild, which puts back the value that it finds; otherwise the
            // rectangle would stay marked and could not be queued again.
            rect->layoutQueued = false;
            Guarded([&] { Rebuild(*rect); });
        }
    }
}

void Layout::Rebuild(RectTransform& rect) {
    // While it counts as queued, the sizes that it sets do not queue it again.
    const Finally restore([&rect, queued = std::exchange(rect.layoutQueued, true)] { rect.layoutQueued = queued; });
    Arrange(rect, AxisX);
    Arrange(rect, AxisY);
    ++Service<CanvasWork>().layouts;
}

void Layout::RebuildTree(RectTransform& top) {
    // Nested groups are skipped because their root lays them out. The top is rebuilt even if a
    // group outside holds it.
    for (const Ref<RectTransform>& rect : top.Object().GetComponentsInChildren<RectTransform>(Inactive::Include))
        if (rect && Arranges(*rect) && (rect.Get() == &top || &RootOf(*rect) == rect.Get()))
            Rebuild(*rect);
}

void Layout::Arrange(RectTransform& rect, CanvasAxis axis) {
    if (auto* fitter = EnabledComponent<ContentSizeFitter>(rect.Object()))
        fitter->Apply(axis);
    if (auto* group = EnabledComponent<LayoutGroup>(rect.Object()))
        group->Arrange(axis);
}

LayoutSize Layout::ContentSize(RectTransform& rect, CanvasAxis axis) {
    ILayoutContent* content = EnabledComponent<LayoutGroup>(rect.Object());
    if (!content)
        content = EnabledComponent<Text>(rect.Object());

    // A size delta can be negative, as with stretched anchors, and then counts as 0.
    const float own = std::max(rect.SizeDelta()[axis], 0.f);
    const LayoutSize size = content ? content->Measure(axis) : LayoutSize{own, own};
    const auto* element = EnabledComponent<LayoutElement>(rect.Object());
    return element ? element->Limit(size, axis) : size;
}

}  // namespace plinth::inline engine
