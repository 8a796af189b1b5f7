#include "engine/canvas/CanvasSurvey.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Mask.h"

namespace plinth::inline engine {
namespace {

/// Whether an outermost canvas, or any canvas within it, takes touches.
bool HoldsTouchable(Canvas& root) {
    return root.touchable.value_or(root.space == CanvasSpace::Overlay) ||
           std::ranges::any_of(Service<CanvasSystem>().Canvases(), [&](Canvas* canvas) {
               return canvas->touchable == true && canvas->Object().IsWithin(root.Object());
           });
}

}  // namespace

CanvasSurvey::CanvasSurvey(Scope scope) {
    for (Canvas* canvas : Service<CanvasSystem>().Canvases())
        if (&canvas->Root() == canvas && (scope == Scope::All || HoldsTouchable(*canvas)))
            Visit(canvas->Transform(), {}, nullptr);
    std::ranges::stable_sort(sheets, {}, [](const Sheet& sheet) { return std::pair(sheet.overlay, sheet.order); });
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
        item.alpha *= Clamp01(group->alpha);
        item.blocksRaycasts &= group->blocksRaycasts;
    }

    item.rect = &rect;
    if (!roles.graphics.empty() || roles.touchArea)
        sheet->items.push_back(item);

    const SceneObject& object = rect.Object();
    if (const Mask* mask = roles.mask.Get(); mask && mask->Enabled())
        item.clip = &clips.emplace_back(object.LocalToWorld(), rect.LocalRect(), mask->radius, item.clip);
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
