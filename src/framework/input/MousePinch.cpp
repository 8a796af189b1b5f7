/*
 * Simulates two fingers with the mouse and injects them into `PlinthInput`. Each update first
 * handles the toggle key and places the markers, then turns the left button into touch phases.
 * That order matters, because `Inject` sends the positions that `PlaceMarkers` has just stored.
 */
#include "framework/input/MousePinch.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "framework/input/PlinthInput.h"

namespace plinth::inline framework {

namespace {

/// Half the distance between the markers at rest, as a share of the screen's width.
constexpr float RestingReach = 0.05f;
constexpr Color RestingColor{1, 1, 1, 0.7f}, PressedColor{1, 0.92f, 0.016f, 0.7f};

}  // namespace

void MousePinch::Describe(Fields& fields) {
    fields("markers", markers);
}

void MousePinch::Update() {
    UpdateToggle();
    if (shown)
        UpdatePinch();
}

void MousePinch::UpdateToggle() {
    const Input& input = Service<Input>();
    // Acts only when the key changes. The pivot stays where the pointer was at that moment, and
    // releasing the key during a pinch first ends both touches.
    if (input.GetKey(Key::LeftControl) != shown) {
        shown = !shown;
        pivot = input.MousePosition();
        SetPressed(false);
        for (const Ref<Graphic>& marker : markers)
            marker->Object().SetActive(shown);
    }
    if (shown)
        PlaceMarkers(input.MousePosition() - pivot, input.GetKey(Key::LeftShift));
}

void MousePinch::UpdatePinch() {
    const bool held = Service<Input>().GetMouseButton(MouseButton::Left);
    // A button already held when the markers appear starts nothing: `pinching` is still false, and
    // only a fresh press sets it.
    if (Service<Input>().GetMouseButtonDown(MouseButton::Left) || !held)
        SetPressed(held);
    else if (pinching)
        Inject(TouchPhase::Moved);
    touchTime += Time::Delta();
}

void MousePinch::PlaceMarkers(Vec2 pull, bool together) {
    // On a screen 1000 wide with the pivot at x = 500, the markers rest at 450 and 550. A pull of
    // 30 to the right puts them at 480 and 520, or at 480 and 580 when they move together.
    const Vec2 reach{RestingReach * Screen::Size().x, 0};
    fingers[0].position = pivot - reach + pull;
    fingers[1].position = pivot + reach + (together ? pull : -pull);
    for (std::size_t i = 0; i < markers.size(); ++i)
        markers[i]->Object().SetPosition({fingers[i].position, 0});
}

void MousePinch::SetPressed(bool pressed) {
    for (const Ref<Graphic>& marker : markers)
        marker->SetColor(pressed ? PressedColor : RestingColor);
    // The colors are set on each call, but a touch is injected only when the state changes, so
    // repeated calls send no second begin or end.
    if (std::exchange(pinching, pressed) == pressed)
        return;

    if (pressed) {
        touchTime = 0;
        // Without this reset the first delta would span the jump from where the last pinch ended.
        for (Finger& finger : fingers)
            finger.pressPosition = finger.lastPosition = finger.position;
    }
    Inject(pressed ? TouchPhase::Began : TouchPhase::Ended);
}

void MousePinch::Inject(TouchPhase phase) {
    for (int id = 0; Finger & finger : fingers) {
        // `exchange` stores the current position for the next call and yields the earlier one, so
        // each delta covers the movement since the last injection.
        const Vec2 delta = finger.position - std::exchange(finger.lastPosition, finger.position);
        Service<PlinthInput>().Inject({id++, finger.position, finger.pressPosition, delta, touchTime, phase});
    }
}

}  // namespace plinth::inline framework
