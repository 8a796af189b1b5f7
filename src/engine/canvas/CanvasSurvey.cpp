/*
 * Walks the live canvases into sheets of items, and tells whether an earlier walk still holds. A
 * whole walk makes one part for each outermost canvas in scope; the part descends its hierarchy,
 * handing inherited settings down, and `Order` then lines up the sheets of all parts. `Update`
 * compares stored settings and counters with the present ones, and repeats either everything or
 * just the stale parts. The counters are raised by watchers that all surveys share.
 */
#include "engine/canvas/CanvasSurvey.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Mask.h"
#include "engine/scene/HierarchyVersion.h"

namespace plinth::inline engine {
namespace {

/// Whether an outermost canvas, or any canvas within it, takes touches.
bool HoldsTouchable(Canvas& root) {
    // A nested canvas matters only if it says yes itself: an unset one takes its answer from a
    // canvas above, which is tested here anyway.
    return root.touchable.value_or(root.space == CanvasSpace::Overlay) ||
           std::ranges::any_of(Service<CanvasSystem>().Canvases(), [&](Canvas* canvas) {
               return canvas->touchable == true && canvas->Object().IsWithin(root.Object());
           });
}

/// Rectangles going live or stopping outside any canvas.
std::uint64_t changesOutsideCanvases = 0;

/// Counted against the outermost canvas above, as a walk of the other canvases does not see it.
void CountLiveChange(Component& component) {
    if (const Ref<Canvas> canvas = component.Object().GetComponentInParent<Canvas>())
        ++canvas->Root().liveChanges;
    else
        ++changesOutsideCanvases;
}

/// Within a canvas, children changing places change only the order of its items. Outside any, they may be canvases.
void CountOrderChange(SceneObject& parent) {
    if (const Ref<Canvas> canvas = parent.GetComponentInParent<Canvas>())
        ++canvas->Root().liveChanges;
    else
        MarkHierarchyChanged();
}

/// What a walk takes in is on objects with a rectangle, so those objects going live or stopping is counted by their
/// watcher, and so is their order.
std::uint64_t WatchedHierarchyVersion() {
    // The static runs its initializer once, at the first walk. Each survey passes here before it
    // reads anything, so no change after a read goes uncounted.
    [[maybe_unused]] static const bool watching = [] {
        for (const std::type_info* type :
             {&typeid(RectTransform), &typeid(Canvas), &typeid(CanvasGroup), &typeid(Mask)})
            WatchComponentType(*type, &CountLiveChange);
        WatchSiblingOrder(&CountOrderChange);
        return true;
    }();
    return HierarchyVersion();
}

}  // namespace

CanvasSurvey::CanvasSurvey(Scope scope) : scope(scope) {
    WalkAll();
}

void CanvasSurvey::WalkAll() {
    hierarchyVersion = WatchedHierarchyVersion();
    changesOutside = changesOutsideCanvases;
    canvases.clear();
    parts.clear();
    for (Canvas* canvas : Service<CanvasSystem>().Canvases()) {
        // Settings are kept for nested canvases and for those that the scope leaves out, too. So a
        // canvas that becomes touchable later makes the outline stale, and the whole walk takes it
        // in.
        canvases.push_back(Read(*canvas));
        if (&canvas->Root() == canvas && (scope == Scope::All || HoldsTouchable(*canvas)))
            parts.emplace_back(*canvas);
    }
    Order();
}

void CanvasSurvey::Order() {
    ordered.clear();
    for (const Part& part : parts)
        for (const Sheet& sheet : part.Sheets())
            ordered.push_back(&sheet);
    // False sorts before true, which puts world canvases first. The sort is stable: sheets of
    // orders 0, 1, 0 become 0, 0, 1, with the two zeros as the walk met them.
    std::ranges::stable_sort(ordered, {}, [](const Sheet* sheet) { return std::pair(sheet->overlay, sheet->order); });
}

// The version comes first: until it matches, the pointers may be to what has gone.
bool CanvasSurvey::OutlineIsCurrent() const {
    const auto canvasIsSame = [](const CanvasSettings& read) { return read == Read(*read.canvas); };
    // The canvas list is compared by pointer and position before any setting is read through the
    // stored pointers. A canvas that was disabled and enabled again may have moved to the end of
    // the list, which also counts as a change.
    return hierarchyVersion == WatchedHierarchyVersion() && changesOutside == changesOutsideCanvases &&
           std::ranges::equal(canvases, Service<CanvasSystem>().Canvases(), {}, &CanvasSettings::canvas) &&
           std::ranges::all_of(canvases, canvasIsSame);
}

void CanvasSurvey::Update() {
    if (!OutlineIsCurrent())
        return WalkAll();

    bool walked = false;
    for (Part& part : parts) {
        if (!part.IsCurrent()) {
            part.Walk();
            walked = true;
        }
    }
    // A part that walked has replaced its sheets, so the pointers in `ordered` must be gathered
    // again before anyone reads them.
    if (walked)
        Order();
}

CanvasSurvey::CanvasSettings CanvasSurvey::Read(const Canvas& canvas) {
    return {&canvas, canvas.space, canvas.order, canvas.touchable};
}

bool CanvasSurvey::Part::IsCurrent() const {
    const auto groupIsSame = [](const GroupSettings& read) {
        return read == GroupSettings{read.group, read.group->alpha, read.group->blocksRaycasts};
    };
    // Clips are built from a mask's placement, so a mask that moves makes the part stale, while an
    // item that moves does not.
    const auto maskIsSame = [](const MaskSettings& read) {
        const RectTransform& rect = read.mask->Transform();
        return read == MaskSettings{read.mask, rect.Object().LocalToWorld(), rect.LocalRect(), read.mask->radius};
    };
    // The counter is compared first, because the checks after it follow stored pointers to groups
    // and masks.
    return root.liveChanges == liveChanges && std::ranges::all_of(groups, groupIsSame) &&
           std::ranges::all_of(masks, maskIsSame);
}

void CanvasSurvey::Part::Walk() {
    liveChanges = root.liveChanges;
    sheets.clear();
    clips.clear();
    groups.clear();
    masks.clear();
    // The null sheet tells `Enter` that this is the outermost canvas.
    Visit(root.Transform(), {}, nullptr);
}

// Changes `item` for the canvas and all below it, and returns the sheet to fill. An unset
// `touchable` keeps what the item carries from the canvas above: below a world canvas that is
// unset, a nested one set to true takes touches, and so does an unset one within that.
CanvasSurvey::Sheet* CanvasSurvey::Part::Enter(Canvas& canvas, Item& item, Sheet* outer) {
    const bool overlay = outer ? outer->overlay : canvas.space == CanvasSpace::Overlay;
    item.canvas = &canvas;
    item.canvasTouchable = canvas.touchable.value_or(outer ? item.canvasTouchable : overlay);
    if (outer && !canvas.order)
        return outer;

    item.clip = nullptr;
    // A deque keeps its elements in place as it grows at the end, so pointers to earlier sheets
    // stay good during the walk.
    return &sheets.emplace_back(Sheet{&canvas, overlay, canvas.order.value_or(0)});
}

// `item` is a copy, so what this object adds reaches its descendants but not its siblings. A
// disabled canvas ends the descent, whereas a disabled group or mask is merely passed over.
void CanvasSurvey::Part::Visit(RectTransform& rect, Item item, Sheet* sheet) {
    const CanvasRoles& roles = rect.roles;
    if (Canvas* canvas = roles.canvas.Get()) {
        if (!canvas->Enabled())
            return;
        sheet = Enter(*canvas, item, sheet);
    }
    if (const CanvasGroup* group = roles.group.Get(); group && group->Enabled()) {
        // The raw alpha is stored, as `IsCurrent` compares it with the raw field; only the product
        // uses the clamped one. Two groups at 0.5 give 0.25, and one at 3 counts as 1.
        groups.push_back({group, group->alpha, group->blocksRaycasts});
        item.alpha *= Clamp01(group->alpha);
        item.blocksRaycasts &= group->blocksRaycasts;
    }

    item.rect = &rect;
    // Added before the mask below is applied, so a mask clips its descendants but not its own
    // object. Adding it before the children puts parents first.
    if (!roles.graphics.empty() || roles.touchArea)
        sheet->items.push_back(item);

    const SceneObject& object = rect.Object();
    if (const Mask* mask = roles.mask.Get(); mask && mask->Enabled()) {
        masks.push_back({mask, object.LocalToWorld(), rect.LocalRect(), mask->radius});
        // Each clip links to the one around it, so nested masks add up. The address stays good
        // because `clips` is a deque.
        item.clip = &clips.emplace_back(object.LocalToWorld(), rect.LocalRect(), mask->radius, item.clip);
    }
    VisitChildren(object, item, sheet);
}

void CanvasSurvey::Part::VisitChildren(const SceneObject& object, const Item& item, Sheet* sheet) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.IsLive())
            continue;
        // An object without a rectangle adds nothing, but what it holds is still visited with the
        // same inherited settings.
        if (auto* rect = child.TryGet<RectTransform>())
            Visit(*rect, item, sheet);
        else
            VisitChildren(child, item, sheet);
    }
}

}  // namespace plinth::inline engine
