/*
 * Drains SDL's event queue before each frame and turns events into calls on the module, some of
 * them through made-up mouse fingers. Pump sorts events by type and hands the longer cases to the
 * handlers below. Those that work a mouse finger go through `mouse`, whose callback reports
 * touches to the same module. Key events keep the Control and Shift flags that later button events
 * read, so events must be handled in queue order. A failed module call leaves Pump as an exception
 * from Check.
 */
#include "hosts/desktop/WindowInput.h"

#include <SDL.h>

namespace plinth::host {
namespace {

// Codes without an entry here never reach plinth_key. F1 is one of them: it only works the mouse
// fingers.
constexpr std::pair<SDL_Keycode, const char*> KeyNames[] = {
    {SDLK_ESCAPE, "Escape"},     {SDLK_RETURN, "Return"},
    {SDLK_KP_ENTER, "Return"},   {SDLK_BACKSPACE, "Backspace"},
    {SDLK_DELETE, "Delete"},     {SDLK_TAB, "Tab"},
    {SDLK_SPACE, "Space"},       {SDLK_LEFT, "LeftArrow"},
    {SDLK_UP, "UpArrow"},        {SDLK_RIGHT, "RightArrow"},
    {SDLK_DOWN, "DownArrow"},    {SDLK_HOME, "Home"},
    {SDLK_END, "End"},           {SDLK_LSHIFT, "LeftShift"},
    {SDLK_LCTRL, "LeftControl"}, {SDLK_EQUALS, "Equals"},
    {SDLK_MINUS, "Minus"},       {SDLK_BACKQUOTE, "BackQuote"},
};

}  // namespace

WindowInput::WindowInput(HostApp& app, const Display& window)
    : module(app.Module()), window(window), mouse([this](int finger, plinth_touch_phase phase, Vec2 position) {
          Check(plinth_touch(module, finger, phase, position.x, position.y));
      }) {}

bool WindowInput::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: OnWindow(event); break;
        case SDL_MOUSEMOTION:
            Check(plinth_mouse_move(module, event.motion.x, event.motion.y));
            mouse.Move({event.motion.x, event.motion.y});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnButton(event); break;
        case SDL_MOUSEWHEEL:
            Check(plinth_mouse_wheel(module, event.wheel.preciseY));
            mouse.Pinch(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event); break;
        case SDL_TEXTINPUT: Check(plinth_text(module, event.text.text, false)); break;
        case SDL_TEXTEDITING: Check(plinth_text(module, event.edit.text, true)); break;
        case SDL_FINGERDOWN: OnFinger(event, PLINTH_TOUCH_BEGAN); break;
        case SDL_FINGERMOTION: OnFinger(event, PLINTH_TOUCH_MOVED); break;
        case SDL_FINGERUP: OnFinger(event, PLINTH_TOUCH_ENDED); break;
        }
    }
    // Runs once per call, after the queue is drained, so it follows the newest pointer position. A
    // quit returns before it.
    mouse.Step();
    return true;
}

void WindowInput::OnWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: Check(plinth_set_background(module, true)); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: Check(plinth_set_background(module, false)); break;
    }
}

void WindowInput::OnButton(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Puts the pointer where the click happened before a press or release below acts on it.
    mouse.Move({event.button.x, event.button.y});

    switch (event.button.button) {
    case SDL_BUTTON_LEFT:
        // With Control held the module makes two fingers of the button by itself.
        if (controlHeld || !down)
            Check(plinth_mouse_button(module, PLINTH_BUTTON_LEFT, down));
        // A press picks its gesture by the modifiers held at that moment, but a release lets go of
        // both the pinch and the single finger. So Shift can be let go before the button and the
        // pinch still ends.
        if (down && shiftHeld && !controlHeld)
            mouse.PressPinch();
        else if (!down)
            mouse.ReleasePinch();
        Hold(MouseFingers::Grip::One, down && !controlHeld && !shiftHeld);
        break;
    case SDL_BUTTON_RIGHT:
        Check(plinth_mouse_button(module, PLINTH_BUTTON_RIGHT, down));
        Hold(MouseFingers::Grip::Two, down);
        break;
    case SDL_BUTTON_MIDDLE: Check(plinth_mouse_button(module, PLINTH_BUTTON_MIDDLE, down)); break;
    }
}

void WindowInput::OnKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode code = event.key.keysym.sym;
    if (code == SDLK_F1)
        Hold(MouseFingers::Grip::Four, down);
    if (code == SDLK_LCTRL)
        controlHeld = down;
    if (code == SDLK_LSHIFT || code == SDLK_RSHIFT)
        shiftHeld = down;

    for (const auto& [known, name] : KeyNames)
        if (known == code)
            Check(plinth_key(module, name, down));
}

void WindowInput::OnFinger(const SDL_Event& event, plinth_touch_phase phase) {
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    // A new finger takes the first empty slot; a known one is found by its id. The slot's index is
    // the finger number the module sees: if ids 70 and 71 hold 0 and 1, lifting 70 frees 0 while
    // 71 stays 1. An eleventh finger finds no slot and is ignored.
    const auto slot = std::ranges::find(fingers, phase == PLINTH_TOUCH_BEGAN ? std::nullopt : id);
    if (slot == fingers.end())
        return;

    *slot = phase == PLINTH_TOUCH_ENDED ? std::nullopt : id;
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is pixel
    // 640.
    const Vec2 position = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(window.Size());
    Check(plinth_touch(module, static_cast<int>(slot - fingers.begin()), phase, position.x, position.y));
}

void WindowInput::Hold(MouseFingers::Grip grip, bool down) {
    if (down)
        mouse.Press(grip);
    else
        mouse.Release(grip);
}

}  // namespace plinth::host
