/*
 * Asks the driver behind the current context for its names, limits and features, and lets a caller
 * wait until the GPU is idle.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include <epoxy/gl.h>

namespace plinth::inline engine {

namespace {

std::string TextOf(GLenum name) {
    // OpenGL gives null when it cannot answer, and a `std::string` must not be built from null.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::string GraphicsDeviceName() {
    return TextOf(GL_RENDERER);
}

GraphicsFacts ReadGraphicsFacts() {
    GraphicsFacts facts{.vendor = TextOf(GL_VENDOR), .version = TextOf(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);

    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // The minor version counts only when the major ones are equal: 3.2 passes `since(3, 1)`, and
    // so would 4.0.
    const auto since = [&](int wantedMajor, int wantedMinor) {
        return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
    };
    facts.computeShaders = since(3, 1);
    facts.geometryShaders = since(3, 2) || epoxy_has_gl_extension("GL_EXT_geometry_shader") ||
                            epoxy_has_gl_extension("GL_OES_geometry_shader");

    // Only some drivers tell; the figure is in kilobytes.
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &kilobytes);
        // The division drops any part of a megabyte. Without the extension, `memoryMB` keeps its
        // initial value.
        facts.memoryMB = kilobytes / 1024;
    }
    return facts;
}

void FinishDrawing() {
    glFinish();
}

}  // namespace plinth::inline engine
