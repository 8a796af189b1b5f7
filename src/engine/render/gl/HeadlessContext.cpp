/*
 * Sets up OpenGL ES 3 through EGL on Mesa's surfaceless platform, going from display to context to
 * making it current, and throws at the first step that fails.
 */
#include "engine/render/gl/HeadlessContext.h"

#include <epoxy/egl.h>
#include <fmt/format.h>

namespace plinth::inline engine {
namespace {

[[noreturn]] void Fail(std::string_view step) {
    throw GraphicsError(fmt::format("No OpenGL ES 3 context: {} (EGL error {:#x})", step, eglGetError()));
}

}  // namespace

HeadlessContext::HeadlessContext() {
    // This must precede every other EGL call, `Fail` included, since that asks EGL for its error
    // code.
    if (!epoxy_has_egl())
        throw GraphicsError("No OpenGL ES 3 context: EGL is not installed");
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        Fail("no driver can draw without a display");

    display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
        Fail("the driver did not start");

    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // No config is named because the context never gets a surface of its own to match.
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (!context)
        Fail("the driver refused it");

    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // A constructor that throws gets no destructor call, so the context has to be destroyed
        // here.
        eglDestroyContext(display, context);
        Fail("it could not be made current");
    }
}

// The display is left initialised: it is shared by the whole process.
HeadlessContext::~HeadlessContext() {
    // A different context that has become current meanwhile stays bound.
    if (eglGetCurrentContext() == context)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

bool HasGraphicsContext() {
    return epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT;
}

}  // namespace plinth::inline engine
