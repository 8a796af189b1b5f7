/*
 * Works out, from the scene as it stands, which texts show and at which pixel a tap would reach a
 * text or an object. A search by name tries matches in turn until one can be reached: it takes the
 * object's middle on the screen, checks that the point lies within the screen, then asks whether
 * something else would take the tap there. Texts skip the first step, as they come with their
 * screen rectangle. Nothing is kept between calls, so a place holds only until the scene changes.
 */
#include "hosts/driver/ScreenProbe.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/web/WebLayer.h"
#include "engine/web/WebView.h"
#include "framework/input/UiHits.h"

namespace plinth::host {
namespace {

/// The sibling indices from the top down, which sort in drawing order.
std::vector<int> Lineage(const SceneObject& object) {
    std::vector<int> indices = object.Parent() ? Lineage(*object.Parent()) : std::vector<int>();
    // Parents come first, so {0, 2} sorts before its child {0, 2, 1}, and both before the next
    // sibling {0, 3}.
    indices.push_back(object.SiblingIndex());
    return indices;
}

bool IsCovered(const SceneObject& object, Vec2 point) {
    if (const WebLayer* web = FindService<WebLayer>(); web && web->ViewAt(point))
        return !web->ViewAt(point)->Object().IsWithin(object);
    // The scene's pickers take every tap that lands on no button, so a pad or a picture that lets it through does
    // not hide the scene behind it.
    if (!object.TryGet<RectTransform>())
        return IsOverButton(point);

    const std::vector<CanvasHit> hits = RaycastCanvases(point);
    // A hit inside the object, or around it as with a label in a button, still counts as reaching
    // it.
    if (hits.empty() || hits[0].object->IsWithin(object) || object.IsWithin(*hits[0].object))
        return false;
    // A first hit on a canvas that does not hold the object covers it. Within one canvas only a
    // hit drawn later does: {1, 4} covers {1, 3}, not the other way round.
    return !object.IsWithin(hits[0].canvas->Object()) || Lineage(*hits[0].object) > Lineage(object);
}

std::optional<Vec2> ProjectedBy(const Ref<Camera>& camera, Vec3 point) {
    if (!camera)
        return std::nullopt;
    const Vec3 projected = camera->WorldToScreen(point);
    return projected.z > 0 ? std::optional(Vec2(projected)) : std::nullopt;
}

/// The middle of the part of a box that is on the screen: a box close to the camera may show only its lower half.
std::optional<Vec2> MiddleOfShown(const Ref<Camera>& camera, const Bounds& box) {
    if (!camera)
        return std::nullopt;
    // Starts inside out, so that the first corner sets both ends.
    Rect shown{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec3& corner : box.Corners()) {
        const Vec3 projected = camera->WorldToScreen(corner);
        // One corner behind the camera would spoil the rectangle, so the box's centre stands in,
        // if that is in front.
        if (projected.z <= 0)
            return ProjectedBy(camera, box.Center());
        shown.Encapsulate(Vec2(projected));
    }
    const Rect screen{{}, Screen::Size()};
    if (!shown.Intersects(screen))
        return std::nullopt;
    // On a screen 1000 high, a box from -600 to 400 gives 200; its own centre, -100, could not be
    // tapped.
    return Intersection(shown, screen).Center();
}

std::optional<Vec2> MiddleOf(SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    if (const RectTransform* rect = object.TryGet<RectTransform>(); rect && canvas) {
        if (!canvas->Enabled())
            return std::nullopt;
        const Vec3 middle = object.TransformPoint(Vec3(rect->LocalRect().Center(), 0));
        // An overlay canvas is laid out in screen pixels, so its points need no camera.
        return canvas->IsOverlay() ? Vec2(middle) : ProjectedBy(canvas->EventCamera(), middle);
    }

    // A tap finds an object by its collider, which may hold more than what the object draws.
    if (Collider* collider = object.TryGet<Collider>(); collider && collider->Enabled())
        return MiddleOfShown(Camera::Main(), collider->WorldBounds());
    const Ref<Renderer> renderer = object.GetComponentInChildren<Renderer>();
    return ProjectedBy(Camera::Main(), renderer ? renderer->WorldBounds().Center() : object.Position());
}

}  // namespace

std::vector<std::string> TextsOnScreen() {
    std::vector<std::string> texts;
    const WebLayer* web = FindService<WebLayer>();
    for (VisibleText& shown : FindVisibleTexts())
        if (!web || !web->Hides(*shown.object, shown.screenRect))
            texts.push_back(std::move(shown.text));
    return texts;
}

std::optional<Vec2> PlaceOfText(std::string_view text) {
    std::optional<Vec2> containing, equal;
    for (const VisibleText& shown : FindVisibleTexts()) {
        const Vec2 middle = shown.screenRect.Center();
        // A later match replaces an earlier one of its kind.
        if (shown.text.find(text) != std::string::npos && !IsCovered(*shown.object, middle))
            (shown.text == text ? equal : containing) = middle;
    }
    return equal ? equal : containing;
}

std::optional<Vec2> PlaceOf(SceneObject& object) {
    const std::optional<Vec2> place = MiddleOf(object);
    return place && Rect{{}, Screen::Size()}.Contains(*place) && !IsCovered(object, *place) ? place : std::nullopt;
}

std::optional<Vec2> PlaceOfObject(std::string_view name) {
    // The slash makes whole names match: "Door" finds Hall/Door but not Hall/BackDoor.
    const std::string pathEnd = "/" + std::string(name);
    std::optional<Vec2> place;
    const auto reachable = [&](SceneObject& object) {
        if (!name.ends_with(object.Name()) || !("/" + object.Path()).ends_with(pathEnd))
            return false;
        // An object that cannot be reached does not end the search, as a later match may be
        // reachable.
        place = PlaceOf(object);
        return place.has_value();
    };

    for (SceneObject* container : Service<Scenes>().Containers())
        if (container->AnyDescendant(reachable, Inactive::Skip))
            return place;
    return std::nullopt;
}

}  // namespace plinth::host
