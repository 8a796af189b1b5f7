/*
 * Opens a resizable SDL window with an OpenGL ES 3.0 context, shows finished frames and shuts SDL
 * down again. The constructor either completes or throws through Fail, which quits SDL first
 * because the destructor does not run for a half-built object.
 */
#include "hosts/desktop/Window.h"

#include <SDL.h>

namespace plinth::host {
namespace {

constexpr IVec2 SmallestSize{180, 180};

// Takes the reason by value, so SDL's error text is copied before SDL_Quit.
[[noreturn]] void Fail(std::string reason) {
    SDL_Quit();
    throw std::runtime_error(fmt::format("Cannot open a window ({}); try --headless", reason));
}

}  // namespace

Window::Window(IVec2 size) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        Fail("there is no display");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail(SDL_GetError());

    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window = SDL_CreateWindow("Plinth", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // A failed window leaves the context null too, so one check covers both.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        Fail(SDL_GetError());

    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    SDL_StartTextInput();
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

IVec2 Window::Size() const {
    IVec2 size;
    // Asks for pixels, which can differ from the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::Resize(IVec2 size) {
    SDL_SetWindowSize(window, size.x, size.y);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    SDL_PumpEvents();
}

}  // namespace plinth::host
