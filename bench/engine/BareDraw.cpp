/*
 * Draws a mesh in two passes with plain GL: CastShadows fills a depth map from the sun, and
 * DrawPicture draws the lit mesh from the view. The constructor leaves the vertex, index and
 * uniform buffers and the shadow map bound, and Draw relies on those bindings, so other GL work in
 * between must not change them. CastShadows comes first, for it also sets the sun's direction and
 * matrix in the uniform block that both passes share.
 */
#include "bench/engine/BareDraw.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>

namespace plinth {
namespace {

GLuint Program(std::string_view name, const std::vector<std::string>& keywords) {
    const Gpu::Scope scope(Service<Gpu>());
    return Service<Gpu>().Program(name, keywords)->Name();
}

// Leaves the buffer bound: the pointer call in SetAttribute attaches to whichever array buffer is
// bound.
GLuint Upload(GLenum binding, std::span<const std::byte> bytes) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(binding, buffer);
    glBufferData(binding, GLsizeiptr(bytes.size()), bytes.data(), GL_STATIC_DRAW);
    return buffer;
}

void SetAttribute(GLuint location, std::span<const Vec3> values) {
    Upload(GL_ARRAY_BUFFER, std::as_bytes(values));
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
}

GLuint NewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

/// Leaves the texture bound.
void Attach(GLenum attachment, GLenum storage, IVec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

BareDraw::BareDraw(const Mesh& mesh, const View& view, int shadowResolution)
    : view(view),
      shadowResolution(shadowResolution),
      indexCount(int(mesh.Triangles().size())),
      radius(Length(Bounds::Of(mesh.Positions()).Extents())),
      depthProgram(Program("passes/depth", {"DEPTH_ONLY"})),
      litProgram(Program("lit", {"SHADOWS", "ONE_CASCADE", "OPAQUE"})) {
    SetAttribute(0, mesh.Positions());
    SetAttribute(1, mesh.Normals());
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(mesh.Triangles())));
    // No array is enabled for these locations, so every vertex reads the same three rows of an
    // identity transform.
    glVertexAttrib4f(4, 1, 0, 0, 0);
    glVertexAttrib4f(5, 0, 1, 0, 0);
    glVertexAttrib4f(6, 0, 0, 1, 0);

    frame.SetView(view, view);
    frame.SetEnvironment({});
    frame.sunLight = Vec4(1);
    frame.shadows.cascades[0] = Vec4(0.5f);
    // The first value is a shadow texel's width in the world: a radius of 8 over 1024 texels gives
    // 16 / 1024, or 1/64.
    frame.shadows.shadow = {2 * radius / float(shadowResolution), 0, 1 / float(shadowResolution), 1};
    // The buffer starts empty, and Draw gives it its storage. Binding it to the block also binds
    // it to GL_UNIFORM_BUFFER, where Draw's upload goes.
    glBindBufferBase(GL_UNIFORM_BUFFER, GLuint(UniformBlock::Frame), Upload(GL_UNIFORM_BUFFER, {}));
    glUseProgram(litProgram);
    glUniform4f(glGetUniformLocation(litProgram, "_BaseColor"), 1, 1, 1, 1);

    pictureTarget = NewFramebuffer();
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, view.pixels);
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, view.pixels);

    // Made after the picture's targets, so that the shadow map is the texture left bound, for the
    // parameters below and for the lit pass.
    shadowTarget = NewFramebuffer();
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, IVec2(shadowResolution));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void BareDraw::CastShadows(Quat sunRotation) {
    // Turns the world to the sun's axes and shrinks it so that a sphere of this radius about the
    // origin fits clip space. Nothing is translated, so the mesh has to be centred there.
    const Mat4 worldToClip = TRS({}, {}, Vec3(1 / radius)) * glm::mat4_cast(Inverse(sunRotation));
    // Moves depth from -1..1 to 0..1, as the depth map stores it: -0.5 becomes 0.25.
    frame.shadows.worldToLight = TRS({0, 0, 0.5f}, {}, {1, 1, 0.5f}) * worldToClip;
    frame.toSun = {-(sunRotation * axis::Forward), 0};
    // Casters draw both faces, pushed back as the renderer's are, so that a room's inward walls keep the sun out.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    Draw(shadowTarget, IVec2(shadowResolution), depthProgram, worldToClip);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
}

void BareDraw::DrawPicture() {
    Draw(pictureTarget, view.pixels, litProgram, view.ViewProjection());
}

void BareDraw::Draw(unsigned framebuffer, IVec2 size, unsigned program, const Mat4& worldToClip) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glUseProgram(program);
    frame.viewProjection = worldToClip;
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace plinth
