#pragma once

#include <stdexcept>

namespace plinth::inline engine {

/// There is no OpenGL ES 3 context to draw with, or it refused a request.
struct GraphicsError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// An OpenGL ES 3 context that needs no display, current on this thread while it lives. It must outlive the engine.
class HeadlessContext {
public:
    /// Throws `GraphicsError`.
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

private:
    void* display = nullptr;
    void* context = nullptr;
};

/// Whether this thread has a current EGL context, the host's or a headless one.
bool HasGraphicsContext();

}  // namespace plinth::inline engine
