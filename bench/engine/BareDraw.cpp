#include "bench/engine/BareDraw.h"

#include "engine/geometry/Mesh.h"

#include <epoxy/gl.h>

namespace plinth {
namespace {

constexpr const char* VertexStage = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 worldToClip, worldToLight;
out vec4 light;

void main() {
    vec3 towardsShade = normalize(transpose(worldToLight)[2].xyz);
    light = vec4((worldToLight * vec4(position + 0.2 * normal, 1.0)).xyz * 0.5 + 0.5, -dot(normal, towardsShade));
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr const char* DepthStage = "#version 300 es\nvoid main() {}";

// Four comparisons, for a shadow as soft as the renderer's.
constexpr const char* LitStage = R"(#version 300 es
precision highp float;
uniform highp sampler2DShadow shadowMap;
in vec4 light;
out vec4 color;

void main() {
    vec3 step = vec3(0.5, -0.5, 0.0) / float(textureSize(shadowMap, 0).x);
    float lit = texture(shadowMap, light.xyz + step.xxz) + texture(shadowMap, light.xyz + step.xyz) +
                texture(shadowMap, light.xyz + step.yxz) + texture(shadowMap, light.xyz + step.yyz);
    color = vec4(pow(vec3(0.3, 0.35, 0.4) + 0.15 * lit * max(light.w, 0.0), vec3(1.0 / 2.2)), 1.0);
})";

GLuint Link(const char* fragmentStage) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, text] : {std::pair(GL_VERTEX_SHADER, VertexStage), {GL_FRAGMENT_SHADER, fragmentStage}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The bare shader does not link");
    return program;
}

void Upload(GLenum binding, std::span<const std::byte> bytes) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(binding, buffer);
    glBufferData(binding, GLsizeiptr(bytes.size()), bytes.data(), GL_STATIC_DRAW);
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
      depthProgram(Link(DepthStage)),
      litProgram(Link(LitStage)) {
    SetAttribute(0, mesh.Positions());
    SetAttribute(1, mesh.Normals());
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(mesh.Triangles())));

    pictureTarget = NewFramebuffer();
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, view.pixels);
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, view.pixels);

    shadowTarget = NewFramebuffer();
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, IVec2(shadowResolution));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void BareDraw::CastShadows(Quat sunRotation) {
    worldToLight = TRS({}, {}, Vec3(1 / radius)) * glm::mat4_cast(Inverse(sunRotation));
    Draw(shadowTarget, IVec2(shadowResolution), depthProgram, worldToLight);
}

void BareDraw::DrawPicture() const {
    Draw(pictureTarget, view.pixels, litProgram, view.ViewProjection());
}

void BareDraw::Draw(unsigned framebuffer, IVec2 size, unsigned program, const Mat4& worldToClip) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToClip"), 1, GL_FALSE, &worldToClip[0].x);
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToLight"), 1, GL_FALSE, &worldToLight[0].x);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace plinth
