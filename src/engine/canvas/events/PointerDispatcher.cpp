/*
 * Turns touches into calls on the components under them. Dispatch makes a Press when a finger
 * lands, keeps it in the map under the finger's id, hands it to Move while the finger moves and to
 * End once the touch is over. The two targets are chosen at landing, so later hit tests merely
 * tell whether the finger is still on the pressed object. Send delivers the calls and accepts a
 * null object, which is how a press or drag without a target passes through quietly.
 */
#include "engine/canvas/events/PointerDispatcher.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"

namespace plinth::inline engine {
namespace {

// A finger never rests perfectly still; beyond this share of the screen's shorter side it is a drag, not a tap.
constexpr float DragSlopShare = 0.02f;

// The handler interfaces do not derive from Component, so the enabled state has to be asked
// through a cast. A handler that fails the cast counts as disabled.
template <class Handler>
bool Handles(const Ref<Handler>& handler) {
    const Ref<Component> component = handler.template As<Component>();
    return component && component->IsActiveAndEnabled();
}

// Starts at the object itself and climbs until some handler is enabled, so disabled handlers let
// the touch through to their parents. Null if the climb passes the root, or if it began with null.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->GetComponents<Handler>(), Handles<Handler>))
        object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object)
        return;
    // Enabled state is asked again right before each call, because an earlier handler of the same
    // object may have disabled a later one.
    for (const Ref<Handler>& handler : object->GetComponents<Handler>())
        if (Handles(handler))
            Guarded([&] { ((*handler).*method)(event); });
}

Ref<SceneObject> TopmostAt(Vec2 position) {
    const std::vector<CanvasHit> hits = RaycastCanvases(position);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace

void PointerDispatcher::Dispatch(std::span<const Touch> touches) {
    // Fingers that land together are a pinch: they press nothing, but each drags what lies under it.
    const bool pinch = std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 1;
    // Pinches are recognised within one call: a second finger that lands in a later call presses
    // as usual.
    for (const Touch& touch : touches) {
        // The raw position becomes `pressPosition`, from which Move measures how far the finger
        // has strayed.
        const PointerEvent event{touch.position, touch.rawPosition, touch.deltaPosition};
        if (touch.phase == TouchPhase::Began)
            presses[touch.fingerId] = Begin(event, pinch);

        // Touches whose beginning was not seen here have no press and are ignored.
        const auto press = presses.find(touch.fingerId);
        if (press == presses.end())
            continue;
        // A resting finger causes no calls, not even OnDrag during a drag.
        if (touch.deltaPosition != Vec2(0))
            Move(press->second, event);
        // Extracting takes the press out of the map before any handler runs, while the extracted
        // node keeps it alive until End returns. Just the phase Ended may click; a touch that is
        // over in another way still gets its OnPointerUp.
        if (touch.IsOver())
            End(presses.extract(press).mapped(), event, touch.phase == TouchPhase::Ended);
    }
}

PointerDispatcher::Press PointerDispatcher::Begin(const PointerEvent& event, bool pinch) {
    const Ref<SceneObject> hit = TopmostAt(event.position);
    Press press{pinch ? nullptr : NearestWith<IPointerHandler>(hit), NearestWith<IDragHandler>(hit)};
    // With no pressed object there is nothing to be inside of, so a pinch can't click or exit.
    press.inside = !pinch;
    Send(press.pressed, &IPointerHandler::OnPointerDown, event);
    return press;
}

void PointerDispatcher::Move(Press& press, const PointerEvent& event) {
    // On a screen of 1080 by 1920 pixels the slop is 0.02 * 1080 = 21.6 pixels, measured straight
    // from the landing point, not along the path.
    const float slop = DragSlopShare * float(std::min(Screen::Width(), Screen::Height()));
    if (!press.dragging && press.dragTarget && Distance(event.position, event.pressPosition) > slop) {
        press.dragging = true;
        // An object that handles both keeps its press during the drag and hears OnPointerUp at the
        // lift. Any other pressed object is released here and cleared, so that End won't release
        // it twice.
        if (press.pressed != press.dragTarget) {
            Send(press.pressed, &IPointerHandler::OnPointerUp, event);
            Send(std::exchange(press.pressed, nullptr), &IPointerHandler::OnPointerExit, event);
        }
        Send(press.dragTarget, &IDragHandler::OnBeginDrag, event);
    }

    // The call that begins a drag also sends its first OnDrag. From then on `inside` stays as it
    // was.
    if (press.dragging) {
        Send(press.dragTarget, &IDragHandler::OnDrag, event);
    } else if (press.pressed) {
        // Compares the nearest handlers, not the hits: a label within a button still counts as the
        // button, while something with its own handler on top of it counts as outside.
        const bool inside = NearestWith<IPointerHandler>(TopmostAt(event.position)) == press.pressed;
        if (std::exchange(press.inside, inside) != inside)
            Send(press.pressed, inside ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit, event);
    }
}

// Takes the event by value to mark it as the end of a drag, which lets OnPointerUp tell a drag
// from a tap. The exit goes last, after a possible click, and is skipped if the finger had already
// left.
void PointerDispatcher::End(const Press& press, PointerEvent event, bool mayClick) {
    event.dragging = press.dragging;
    Send(press.pressed, &IPointerHandler::OnPointerUp, event);
    if (press.dragging)
        Send(press.dragTarget, &IDragHandler::OnEndDrag, event);
    else if (mayClick && press.inside)
        Send(press.pressed, &IPointerHandler::OnPointerClick, event);

    if (press.inside)
        Send(press.pressed, &IPointerHandler::OnPointerExit, event);
}

}  // namespace plinth::inline engine
