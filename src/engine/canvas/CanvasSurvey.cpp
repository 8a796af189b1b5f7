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

/// What a walk takes in is on objects with a rectangle, so those objects going live or stopping is counted by their
/// watcher.
std::uint64_t WatchedHierarchyVersion() {
    [[maybe_unused]] static const bool watching = [] {
        for (const std::type_info* type :
             {&typeid(RectTransform), &typeid(Canvas), &typeid(CanvasGroup), &typeid(Mask)})
            WatchComponentType(*type, &CountLiveChange);
        return true;
    }();
    return HierarchyVersion();
}

}  // namespace

CanvasSurvey::CanvasSurvey(Scope scope)
    : hierarchyVersion(WatchedHierarchyVersion()), changesOutside(changesOutsideCanvases) {
    for (Canvas* canvas : Service<CanvasSystem>().Canvases()) {
        canvases.push_back(Read(*canvas));
        if (&canvas->Root() == canvas && (scope == Scope::All || HoldsTouchable(*canvas))) {
            roots.emplace_back(canvas, canvas->liveChanges);
            Visit(canvas->Transform(), {}, nullptr);
        }
    }
    std::ranges::stable_sort(sheets, {}, [](const Sheet& sheet) { return std::pair(sheet.overlay, sheet.order); });
}

// The version comes first: until it matches, the pointers may be to what has gone.
bool CanvasSurvey::IsCurrent() const {
    const auto groupIsSame = [](const GroupSettings& read) {
        return read == GroupSettings{read.group, read.group->alpha, read.group->blocksRaycasts};
    };
    const auto maskIsSame = [](const MaskSettings& read) {
        const RectTransform& rect = read.mask->Transform();
        return read == MaskSettings{read.mask, rect.Object().LocalToWorld(), rect.LocalRect(), read.mask->radius};
    };
    const auto canvasIsSame = [](const CanvasSettings& read) { return read == Read(*read.canvas); };
    const auto rootIsSame = [](const auto& root) { return root.first->liveChanges == root.second; };
    return hierarchyVersion == WatchedHierarchyVersion() && changesOutside == changesOutsideCanvases &&
           std::ranges::equal(canvases, Service<CanvasSystem>().Canvases(), {}, &CanvasSettings::canvas) &&
           std::ranges::all_of(canvases, canvasIsSame) && std::ranges::all_of(roots, rootIsSame) &&
           std::ranges::all_of(groups, groupIsSame) && std::ranges::all_of(masks, maskIsSame);
}

CanvasSurvey::CanvasSettings CanvasSurvey::Read(const Canvas& canvas) {
    return {&canvas, canvas.space, canvas.order, canvas.touchable};
}

CanvasSurvey::Sheet* CanvasSurvey::Enter(Canvas& canvas, Item& item, Sheet* outer) {
    const bool overlay = outer ? outer->overlay : canvas.space == CanvasSpace::Overlay;
    item.canvas = &canvas;
    item.canvasTouchable = canvas.touchable.value_or(outer ? item.canvasTouchable : overlay);
    if (outer && !canvas.order)
        return outer;

    item.clip = nullptr;
    return &sheets.emplace_back(Sheet{&canvas, overlay, canvas.order.value_or(0)});
}

void CanvasSurvey::Visit(RectTransform& rect, Item item, Sheet* sheet) {
    const CanvasRoles& roles = rect.roles;
    if (Canvas* canvas = roles.canvas.Get()) {
        if (!canvas->Enabled())
            return;
        sheet = Enter(*canvas, item, sheet);
    }
    if (const CanvasGroup* group = roles.group.Get(); group && group->Enabled()) {
        groups.push_back({group, group->alpha, group->blocksRaycasts});
        item.alpha *= Clamp01(group->alpha);
        item.blocksRaycasts &= group->blocksRaycasts;
    }

    item.rect = &rect;
    if (!roles.graphics.empty() || roles.touchArea)
        sheet->items.push_back(item);

    const SceneObject& object = rect.Object();
    if (const Mask* mask = roles.mask.Get(); mask && mask->Enabled()) {
        masks.push_back({mask, object.LocalToWorld(), rect.LocalRect(), mask->radius});
        item.clip = &clips.emplace_back(object.LocalToWorld(), rect.LocalRect(), mask->radius, item.clip);
    }
    VisitChildren(object, item, sheet);
}

void CanvasSurvey::VisitChildren(const SceneObject& object, const Item& item, Sheet* sheet) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.IsLive())
            continue;
        if (auto* rect = child.TryGet<RectTransform>())
            Visit(*rect, item, sheet);
        else
            VisitChildren(child, item, sheet);
    }
}

}  // namespace plinth::inline engine
