/*
 * Compiles one source text twice, as vertex and as fragment shader, links the two and records the
 * uniforms that survived. `Link` does all of this both for the constructor and after `Release`,
 * which is possible because the source and keywords are kept. Either stage failing, or the link,
 * ends in a `GraphicsError`.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/render/gl/ShaderSource.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

namespace plinth::inline engine {
namespace {

constexpr GLsizei MaxLogLength = 4096;
constexpr std::pair<const char*, UniformBlock> Blocks[] = {
    {"Frame", UniformBlock::Frame}, {"Lights", UniformBlock::Lights}, {"Skin", UniformBlock::Skin}};

std::string Preamble(GLenum stage, std::span<const std::string> keywords) {
    std::string text = "#version 300 es\n"
                       "precision highp float;\nprecision highp int;\n"
                       "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
    text +=
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n";
    for (const std::string& keyword : keywords)
        text += fmt::format("#define {}\n", keyword);
    return text + "#line 1\n";
}

void Attach(GLuint program, GLenum stage, const ShaderSource& source, std::span<const std::string> keywords) {
    const std::string text = Preamble(stage, keywords) + source.Text();
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It now lives as long as it is attached.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[MaxLogLength] = {};
        glGetShaderInfoLog(shader, MaxLogLength, nullptr, log);
        throw GraphicsError(source.Explain(log));
    }
}

// A driver keeps megabytes for each compiled stage, which a linked program does not need.
void DropStages(GLuint program) {
    GLuint shaders[2] = {};
    glGetAttachedShaders(program, std::size(shaders), nullptr, shaders);
    // `Attach` has already marked the shaders for deletion, so detaching is what frees them. The
    // linked program keeps its own executable.
    for (const GLuint shader : shaders)
        glDetachShader(program, shader);
}

}  // namespace

ShaderProgram::ShaderProgram(std::shared_ptr<const ShaderSource> source, std::vector<std::string> keywords)
    : source(std::move(source)), keywords(std::move(keywords)) {
    Link();
}

void ShaderProgram::Link() {
    // Linking again starts from a new GL program, which knows nothing of earlier bindings or
    // values; all that follows has to be repeated for it.
    object = GlObject(GlObject::Kind::Program);
    Attach(Name(), GL_VERTEX_SHADER, *source, keywords);
    Attach(Name(), GL_FRAGMENT_SHADER, *source, keywords);
    glLinkProgram(Name());
    // Done before the status is checked, so that the stages are also let go when linking fails.
    DropStages(Name());

    GLint linked = 0;
    glGetProgramiv(Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[MaxLogLength] = {};
        glGetProgramInfoLog(Name(), MaxLogLength, nullptr, log);
        throw GraphicsError(log);
    }

    for (const auto& [name, block] : Blocks) {
        // A block that the shader does not use has no index and is skipped. The others get their
        // enum value as binding point: 0 for `Frame`, 1 for `Lights`, 2 for `Skin`.
        if (const GLuint index = glGetUniformBlockIndex(Name(), name); index != GL_INVALID_INDEX)
            glUniformBlockBinding(Name(), index, GLuint(block));
    }
    // `ListUniforms` needs this, as `glUniform1i` writes to the program in use.
    glUseProgram(Name());
    ListUniforms();
}

void ShaderProgram::Release() {
    // The uniform table keeps its old locations until `Link` rebuilds it.
    object = {};
}

void ShaderProgram::ListUniforms() {
    uniforms.clear();
    slots.clear();
    GLint count = 0;
    glGetProgramiv(Name(), GL_ACTIVE_UNIFORMS, &count);

    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(Name(), i, sizeof name, nullptr, &arraySize, &type, name);
        const GLint location = glGetUniformLocation(Name(), name);
        // Uniforms inside a block are listed too, but have no location.
        if (location < 0)
            continue;

        Uniform uniform{name, location, type, -1, source->DefaultOf(name)};
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            // Only samplers use up units: a sampler, a float and another sampler get 0, none and
            // 1.
            uniform.unit = nextUnit++;
            glUniform1i(location, uniform.unit);
        }

        // Grows the table to reach this id and never shrinks it. With 3 slots and an id of index 7
        // it becomes 8 long, and the gaps hold -1, which `Find` reads as absent.
        slots.resize(std::max(slots.size(), uniform.id.Index() + 1), -1);
        slots[uniform.id.Index()] = int(uniforms.size());
        uniforms.push_back(uniform);
    }
}

}  // namespace plinth::inline engine
