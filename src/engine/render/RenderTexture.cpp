/*
 * Makes the GPU storage of a texture that can be drawn into. The constructor only checks the size;
 * Upload creates the framebuffer, has AttachStorage attach what the format needs, clears the
 * colour and restores the caller's framebuffer and scissor test. The two Attach helpers work on
 * whatever is bound as the draw framebuffer, so Upload must bind its own first.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/gl/HeadlessContext.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

namespace plinth::inline engine {
namespace {

// Colour and depth share this count, since a framebuffer is complete only if its attachments
// agree.
constexpr int Samples = 4;

// Mipmaps are off because AttachTexture allocates a single level.
Sampling SamplingFor(TargetFormat format, TextureFilter filter = TextureFilter::Linear) {
    // Plain depth cannot be filtered.
    return {ImageWrap::Clamp, format == TargetFormat::Depth ? TextureFilter::Nearest : filter, false};
}

GlObject AttachRenderbuffer(GLenum attachment, GLenum storage, IVec2 size, int samples) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

// Leaves the texture bound, which the compare mode set for Shadow relies on.
GlObject AttachTexture(GLenum attachment, GLenum storage, IVec2 size) {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, size.x, size.y);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    return texture;
}

}  // namespace

RenderTexture::RenderTexture(IVec2 size, TargetFormat format) : RenderTexture(size, format, TextureFilter::Linear) {}

RenderTexture::RenderTexture(IVec2 size, TargetFormat format, TextureFilter filter, DepthFormat depthFormat)
    : Texture(size, SamplingFor(format, filter)), format(format), depthFormat(depthFormat) {
    // Both sides must lie between 1 and Image::MaxSide, so 0x256 is refused.
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > Image::MaxSide)
        throw std::invalid_argument(fmt::format("A render texture cannot be {}x{}", size.x, size.y));
}

void RenderTexture::Upload(int) {
    // The first use may be as a texture, in the middle of drawing into another target.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);

    framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    AttachStorage();
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        const GLfloat transparent[4] = {};
        // A clear obeys the scissor, so a rectangle set for another target would leave part of
        // this one uncleared.
        glDisable(GL_SCISSOR_TEST);
        glClearBufferfv(GL_COLOR, 0, transparent);
    }

    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous);
    // Thrown only now, when the caller's framebuffer and scissor test are back in place.
    if (!complete) {
        object = {};
        throw GraphicsError(fmt::format("The GPU cannot draw into a {}x{} texture", Width(), Height()));
    }
}

void RenderTexture::AttachStorage() {
    // Sixteen-bit depth has no stencil and takes the plain depth attachment; the other storage
    // serves depth and stencil together.
    const bool narrow = depthFormat == DepthFormat::Depth16;
    const GLenum depthAttachment = narrow ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
    const GLenum depthStorage = narrow ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8;
    switch (format) {
    case TargetFormat::MultisampledColorAndDepth:
        object = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, Size(), Samples);
        depthBuffer = AttachRenderbuffer(depthAttachment, depthStorage, Size(), Samples);
        // Returns before ApplySampling, since object is a renderbuffer here and cannot be sampled.
        return;
    case TargetFormat::ColorAndDepth:
        // Adds single-sampled depth, then falls through to get the same colour texture as Color.
        depthBuffer = AttachRenderbuffer(depthAttachment, depthStorage, Size(), 0);
        [[fallthrough]];
    case TargetFormat::Color: object = AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, Size()); break;
    case TargetFormat::SingleChannel: object = AttachTexture(GL_COLOR_ATTACHMENT0, GL_R8, Size()); break;
    case TargetFormat::Depth:
        // Depth can be copied only between equal formats.
        object = AttachTexture(depthAttachment, depthStorage, Size());
        break;
    case TargetFormat::Shadow:
        // Sixteen bits resolve centimetres across a kilometre of casters, far finer than the normal offset that keeps
        // surfaces from shadowing themselves, and take half the memory of a 24-bit map, which is stored in 32.
        object = AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, Size());
        // With this a shadow sampler returns the result of comparing depths instead of the stored
        // depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        break;
    }
    ApplySampling();
}

}  // namespace plinth::inline engine
