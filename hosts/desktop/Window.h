#pragma once

#include "hosts/driver/Display.h"

struct SDL_Window;

namespace plinth::host {

/// A resizable desktop window with an OpenGL ES 3.0 context.
class Window final : public Display {
public:
    /// Throws std::runtime_error, pointing to --headless, when there is no display.
    explicit Window(IVec2 size);
    Window(const Window&) = delete;
    ~Window() override;

    IVec2 Size() const override;
    void Resize(IVec2 size) override;
    void Present() override;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace plinth::host
