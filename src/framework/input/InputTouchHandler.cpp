#include "framework/input/InputTouchHandler.h"

#include "engine/Engine.h"
#include "engine/system/Screen.h"
#include "engine/util/Finally.h"
#include "framework/input/PlinthInput.h"
#include "framework/input/UiHits.h"

namespace plinth::inline framework {

namespace {

constexpr float DragThresholdSqrPixels = 5;

bool IsOnScreen(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < Screen::Size().x && point.y < Screen::Size().y;
}

}  // namespace

void InputTouchHandler::Do() {
    const PlinthInput& input = Service<PlinthInput>();
    const std::vector<Touch> began = input.GetTouchDown(), moved = input.GetTouchMove(), ended = input.GetTouchUp();

    // However a finger leaves, over the interface or canceled, its last movement must not count as a drag again.
    const Finally forgetFingers([&] {
        for (const Touch& touch : ended)
            fingers.erase(touch.fingerId);
        for (const Touch& touch : Service<Input>().Touches())
            if (touch.IsOver())
                fingers.erase(touch.fingerId);
    });

    if (began.empty() && moved.empty() && ended.empty())
        return;
    if (!began.empty())
        lastProbe.reset();

    if (IsPointerOverUI())
        overUI.Call(moved);
    else
        Dispatch(began, moved, ended);
}

void InputTouchHandler::Clear() {
    for (TouchHandlerList* handlers : {&down, &held, &up, &drag, &overUI})
        handlers->Clear();
}

void InputTouchHandler::Dispatch(std::span<const Touch> began, std::span<const Touch> moved,
                                 std::span<const Touch> ended) {
    // A new contact first ends whatever a handler still remembers of that finger.
    up.Call(began);
    if (down.Call(began))
        for (const Touch& touch : began)
            fingers[touch.fingerId] = touch.deltaPosition;

    if (held.Call(moved))
        for (const Touch& touch : moved)
            if (const auto finger = fingers.find(touch.fingerId); finger != fingers.end())
                finger->second = touch.deltaPosition;

    drag.Call(Drags(moved));
    up.Call(ended);
}

// A moving touch counts once for every finger that is dragging.
std::vector<Touch> InputTouchHandler::Drags(std::span<const Touch> moved) const {
    std::vector<Touch> drags;
    for (const Touch& touch : moved)
        for (const auto& [finger, delta] : fingers)
            if (touch.phase == TouchPhase::Moved && SqrLength(delta) > DragThresholdSqrPixels)
                drags.push_back(touch);
    return drags;
}

// The answer holds while the pointer rests, so the click that closes a popup does not fall through to the scene.
bool InputTouchHandler::IsPointerOverUI() {
    const Vec2 pointer = Service<Input>().MousePosition();
    if (!IsOnScreen(pointer))
        return false;

    if (!lastProbe || !Approximately(lastProbe->position, pointer))
        lastProbe = {pointer, IsBlockedByUI(pointer)};
    return lastProbe->blocked;
}

}  // namespace plinth::inline framework
