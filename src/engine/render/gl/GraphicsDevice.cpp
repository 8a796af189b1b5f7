#include "engine/render/gl/GraphicsDevice.h"

#include <epoxy/gl.h>

namespace plinth::inline engine {

std::string GraphicsDeviceName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

void FinishDrawing() {
    glFinish();
}

}  // namespace plinth::inline engine
