/*
 * Answers two questions from a walk over the canvases: what lies under a screen point, and which
 * texts can be read. Both run through the survey's sheets and items, which already carry the
 * inherited alpha, clip and touch settings, so that only geometry and the item's own components
 * are looked at here. The touch query borrows the survey that `CanvasSystem` keeps, while the text
 * query walks afresh for each call.
 */
#include "engine/canvas/CanvasQueries.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSurvey.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/Panel.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"

namespace plinth::inline engine {
namespace {

// Fainter than this, nobody can read it.
constexpr float LeastVisibleAlpha = 0.05f;

// One enabled touch area or one enabled, touchable graphic is enough, but the canvas and the
// groups above must both allow it. Alpha plays no part.
bool CatchesTouches(const CanvasSurvey::Item& item) {
    const CanvasRoles& roles = item.rect->roles;
    const auto catches = [](const Ref<Graphic>& graphic) {
        return graphic && graphic->Enabled() && graphic->touchable;
    };
    return item.canvasTouchable && item.blocksRaycasts &&
           ((roles.touchArea && roles.touchArea->Enabled()) || std::ranges::any_of(roles.graphics, catches));
}

/// The point of the world at which the item is hit.
std::optional<Vec3> HitOn(const CanvasSurvey::Item& item, Vec2 screenPoint) {
    const SceneObject& object = item.rect->Object();
    const Vec3 scale = object.WorldScale();
    const std::optional<Vec2> local = item.canvas->ScreenToLocal(screenPoint, object);
    // An object scaled to 0 on x or y has no area on its plane, so it counts as missed whatever
    // the local point is.
    if (!local || scale.x * scale.y == 0 || !item.rect->LocalRect().Contains(*local))
        return std::nullopt;

    // The clip is tested in world coordinates, so the local point is taken back there first.
    const Vec3 point = object.TransformPoint(Vec3(*local, 0));
    return !item.clip || item.clip->Contains(point) ? std::optional(point) : std::nullopt;
}

/// None when a corner is behind the camera, or the side that can be read faces away from it.
std::optional<Rect> Project(const Rect& rect, const SceneObject& object, const Camera& camera) {
    // The order matters below: the second corner lies along x from the first, and the third along
    // y.
    const Vec3 corners[] = {{rect.min, 0}, {rect.max.x, rect.min.y, 0}, {rect.min.x, rect.max.y, 0}, {rect.max, 0}};
    std::array<Vec3, 4> points;
    std::ranges::transform(corners, points.begin(),
                           [&](Vec3 corner) { return camera.WorldToScreen(object.TransformPoint(corner)); });

    const Bounds bounds = Bounds::Of(points);
    // Seen from its readable side, a 2 by 1 rectangle has edges (2, 0) and (0, 1), and the cross
    // product's z is 2. Seen from behind, the x edge turns to (-2, 0) and z to -2. Edge on it is
    // 0, which is dropped too.
    const bool mirrored = Cross(points[1] - points[0], points[2] - points[0]).z <= 0;
    return bounds.min.z <= 0 || mirrored ? std::nullopt : std::optional(Rect{bounds.min, bounds.max});
}

/// The part of `rect`, which is in the item's coordinates, that masks and the screen show.
std::optional<Rect> PlaceOnScreen(std::optional<Rect> rect, const CanvasSurvey::Item& item,
                                  const CanvasSurvey::Sheet& sheet) {
    const SceneObject& object = item.rect->Object();
    // Masks cut first, while the rectangle is still in the item's own coordinates. The condition
    // also stores the cut, and an empty result ends the search.
    if (item.clip && !(rect = item.clip->Cut(object.LocalToWorld(), *rect)))
        return std::nullopt;

    if (sheet.overlay)
        rect = Transformed(*rect, object.LocalToWorld());
    else if (const Ref<Camera> camera = sheet.canvas->EventCamera();
             !camera || !(rect = Project(*rect, object, *camera)))
        return std::nullopt;

    rect = Intersection(*rect, {Vec2(0), Screen::Size()});
    return rect->Width() > 0 && rect->Height() > 0 ? rect : std::nullopt;
}

/// The part of the screen in which the item hides whatever was drawn before it.
std::optional<Rect> CoveredBy(const CanvasSurvey::Item& item, const CanvasSurvey::Sheet& sheet) {
    const Panel* panel = sheet.overlay ? EnabledComponent<Panel>(item.rect->Object()) : nullptr;
    // With an alpha of 0.96 and an opaque panel, 0.04 shines through, which is below the limit, so
    // the panel covers. At 0.9 the remaining 0.1 leaves what is behind it readable.
    if (!panel || 1 - item.alpha * panel->Opacity() >= LeastVisibleAlpha)
        return std::nullopt;
    return PlaceOnScreen(item.rect->LocalRect(), item, sheet);
}

}  // namespace

std::vector<CanvasHit> RaycastCanvases(Vec2 screenPoint) {
    // Overlays are at distance 0. Among canvases in the world, the order counts before the distance.
    using Rank = std::tuple<bool, int, float>;
    // Read backwards at the end, so the greatest rank comes first. The distance is negated for
    // this: 2 and 5 become -2 and -5, and the nearer one wins. Equal ranks stay in the order of
    // insertion, so reading backwards puts what is drawn later on top.
    std::multimap<Rank, CanvasHit> ranked;
    for (const CanvasSurvey::Sheet& sheet : Service<CanvasSystem>().TouchableSurvey().Sheets()) {
        std::optional<float> distance = sheet.overlay ? std::optional(0.f) : std::nullopt;
        for (const CanvasSurvey::Item& item : sheet.items) {
            const std::optional<Vec3> point = CatchesTouches(item) ? HitOn(item, screenPoint) : std::nullopt;
            if (!point)
                continue;
            // Measured at the sheet's first hit and kept for its other items, so that they tie and
            // their drawing order decides, not small differences in depth.
            if (!distance)
                distance = Distance(*point, sheet.canvas->EventCamera()->Object().Position());
            ranked.emplace(Rank{sheet.overlay, sheet.order, -*distance}, CanvasHit{item.rect->Object(), item.canvas});
        }
    }

    std::vector<CanvasHit> hits;
    for (auto entry = ranked.rbegin(); entry != ranked.rend(); ++entry)
        hits.push_back(entry->second);
    return hits;
}

std::vector<VisibleText> FindVisibleTexts() {
    std::vector<VisibleText> texts;
    const CanvasSurvey survey;
    for (const CanvasSurvey::Sheet& sheet : survey.Sheets()) {
        for (const CanvasSurvey::Item& item : sheet.items) {
            // Only texts collected so far, which are drawn earlier, can be hidden, and only if
            // they lie wholly inside the cover. This runs before the item's own text is added, so
            // a panel never hides a text on its own object.
            if (const std::optional<Rect> cover = CoveredBy(item, sheet))
                std::erase_if(texts, [&](const VisibleText& below) {
                    return Intersection(below.screenRect, *cover) == below.screenRect;
                });

            Text* text = EnabledComponent<Text>(item.rect->Object());
            // The factors multiply: 0.5 from groups, 0.5 from the colour and 0.1 from the tint
            // give 0.025, which is too faint.
            if (!text || item.alpha * text->GetColor().a * text->tint.a < LeastVisibleAlpha)
                continue;
            if (const std::optional<Rect> rect = PlaceOnScreen(text->ShownRect(), item, sheet))
                texts.push_back({text->PlainText(), *rect, text->Object()});
        }
    }
    return texts;
}

}  // namespace plinth::inline engine
