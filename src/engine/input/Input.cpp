/*
 * Buffers posted events and replays them once per frame, at the engine's input phase, into the
 * state that the getters read. BeginFrame clears what belonged to the previous frame, then hands
 * queued events to the Apply overloads until MustWait holds back the front one. The rest stay
 * queued in order, so one waiting event also delays unrelated ones behind it. Fingers are carried
 * over to the mouse last, overriding what mouse events set in the same frame.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {
namespace {

constexpr float AxisScale = 0.1f;
constexpr int LeftButton = static_cast<int>(MouseButton::Left);

std::optional<Key> KeyOfButton(std::string_view name) {
    constexpr std::pair<std::string_view, Key> Buttons[] = {
        {"Submit", Key::Return}, {"Cancel", Key::Escape}, {"Jump", Key::Space}};
    for (const auto& [button, key] : Buttons)
        if (button == name)
            return key;
    return std::nullopt;
}

}  // namespace

Input::Input() {
    Engine::Current().On(FramePhase::Input).Add(this, &Input::BeginFrame);
}

// The interceptor runs inside this call, not at the next frame, and an event it claims never
// enters the queue.
void Input::Post(InputEvent event) {
    if (!interceptor || !interceptor(event))
        queue.push_back(std::move(event));
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Mouse X")
        return mouseDelta.x * AxisScale;
    if (name == "Mouse Y")
        return mouseDelta.y * AxisScale;
    return name == "Mouse ScrollWheel" ? wheel * AxisScale : 0;
}

bool Input::GetButtonDown(std::string_view name) const {
    const std::optional<Key> key = KeyOfButton(name);
    return key && GetKeyDown(*key);
}

bool Input::GetButton(std::string_view name) const {
    const std::optional<Key> key = KeyOfButton(name);
    return key && GetKey(*key);
}

bool Input::GetButtonUp(std::string_view name) const {
    const std::optional<Key> key = KeyOfButton(name);
    return key && GetKeyUp(*key);
}

void Input::BeginFrame() {
    // Fingers that ended are dropped only now, so that readers had a whole frame to see them as
    // over.
    std::erase_if(touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // Must precede the replay: presses and releases are found by comparing the two sets, and
    // CanBecome takes a difference between them as a change already made this frame.
    buttons.before = buttons.now;
    keys.before = keys.now;
    wheel = 0;
    keystrokes.clear();

    const Vec2 lastPosition = mousePosition;
    for (; !queue.empty() && !MustWait(queue.front()); queue.pop_front())
        std::visit([this](const auto& event) { Apply(event); }, queue.front());

    for (Touch& touch : touches)
        touch.deltaTime = Time::UnscaledDelta();
    if (!touches.empty()) {
        mousePosition = touches.front().position;
        mouseDelta = touches.front().deltaPosition;
        // Released in the frame in which the last finger lifts. The delta above is the finger's
        // own, since mousePosition jumps when the first finger leaves and another takes its place.
        buttons.now[LeftButton] = !std::ranges::all_of(touches, &Touch::IsOver);
    } else {
        mouseDelta = mousePosition - lastPosition;
    }
}

bool Input::MustWait(const InputEvent& event) const {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        const auto known = std::ranges::find(touches, touch->fingerId, &Touch::fingerId);
        if (known == touches.end())
            return false;
        // A flick must be seen to move before it ends, or it would pass for a tap.
        const bool endsMove = known->phase == TouchPhase::Moved && touch->phase == TouchPhase::Ended;
        // Older touches were reset to Stationary, so Began here means landed in this frame. A
        // queued landing, move and end of one finger thus take three frames.
        return known->phase == TouchPhase::Began || known->IsOver() || endsMove;
    }
    if (const auto* button = std::get_if<MouseButtonEvent>(&event))
        return !buttons.CanBecome(static_cast<int>(button->button), button->down);
    if (const auto* key = std::get_if<KeyEvent>(&event))
        return !keys.CanBecome(static_cast<int>(key->key), key->down);
    return false;
}

void Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Any other phase of an unknown finger is dropped.
        if (event.phase == TouchPhase::Began)
            touches.push_back({.fingerId = event.fingerId, .position = event.position, .rawPosition = event.position});
        return;
    }

    // Adds up, because several moves may be applied in one frame.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled)
        touch->phase = event.phase;
    else if (touch->deltaPosition != Vec2())
        touch->phase = TouchPhase::Moved;
}

void Input::Apply(const MouseMoveEvent& event) {
    mousePosition = event.position;
}

void Input::Apply(const MouseButtonEvent& event) {
    buttons.now[static_cast<int>(event.button)] = event.down;
}

void Input::Apply(const WheelEvent& event) {
    wheel += event.notches;
}

void Input::Apply(const KeyEvent& event) {
    keys.now[static_cast<int>(event.key)] = event.down;
    // Repeats of a held key add keystrokes too, though GetKeyDown reports only the first press.
    if (event.down)
        keystrokes.emplace_back(event.key);
}

void Input::Apply(const TextEvent& event) {
    // Committed text ends the composition. BeginFrame leaves it alone, so it lasts until the next
    // text event.
    composition = event.composing ? event.text : "";
    if (!event.composing)
        keystrokes.emplace_back(event.text);
}

void Input::Apply(const AccelerationEvent& event) {
    acceleration = event.acceleration;
}

}  // namespace plinth::inline engine
