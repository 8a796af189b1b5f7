/*
 * Wraps OpenGL ES for the renderer and skips many calls that would change nothing. The outermost
 * Scope enters and leaves: Enter checks the context, deletes dropped objects, retires idle
 * programs and forgets the cached state, because the host may have changed it; Leave gives the
 * host its framebuffer back. In between, callers choose a target, a state and a program, set
 * uniforms and textures on that program, and draw. Each draw adds to the statistics and to a count
 * of work that decides when a software driver is flushed.
 */
#include "engine/render/gl/Gpu.h"

#include "engine/Engine.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/render/gl/ShaderLibrary.h"
#include "engine/system/Time.h"

#include <epoxy/gl.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace plinth::inline engine {
namespace {

// Instance rows take the locations from here on, so a vertex layout that is drawn with instances
// has to stay below 4.
constexpr GLuint FirstInstanceLocation = 4;

// A driver's program is a great many small blocks, and the pages that they leave free would stay with the process.
void GiveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Drawing needs no engine, as in tests of the renderer alone.
std::uint64_t ThisFrame() {
    // Frame 0 also keeps Enter from retiring programs, as no idle time can be measured.
    return FindService<Time>() ? Time::Frame() : 0;
}

// In triangles.
constexpr std::size_t WorkPerDraw = 60, WorkPerFlush = 16000;

// A software driver holds a megabyte or more for each linked program, and one that has not been drawn for this long
// belongs to a view, a picture or a pass that has gone; a rare return costs a link. A hardware driver holds far less
// for each, and takes longer to link again.
constexpr std::uint64_t IdleFramesOfAProgram = 60;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
    case Blend::Opaque: break;
    // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    case Blend::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    // Brightens without passing 1: 0.5 over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75. As in the two
    // modes beside it, the target's alpha stays.
    case Blend::Screen: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE); break;
    case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

/// The host may have left any of this otherwise.
void ResetUncachedState() {
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER, GL_RASTERIZER_DISCARD})
        glDisable(capability);
    glDepthFunc(GL_LEQUAL);
    glStencilMask(~0u);
    glBlendEquation(GL_FUNC_ADD);
    // A bound pixel buffer would make OpenGL take the pointers given to uploads and glReadPixels
    // as offsets into that buffer.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Fill(GLenum binding, GlObject& buffer, std::span<const std::byte> bytes, GLenum usage) {
    if (!buffer)
        buffer = GlObject(GlObject::Kind::Buffer);
    glBindBuffer(binding, buffer.Name());
    glBufferData(binding, GLsizeiptr(bytes.size()), bytes.data(), usage);
}

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Gpu::Scope::Scope(Gpu& gpu) : gpu(gpu) {
    if (gpu.openScopes == 0)
        gpu.Enter();
    // Counted after Enter has succeeded: if it throws, the destructor does not run and the count
    // must still be 0.
    ++gpu.openScopes;
}

Gpu::Scope::~Scope() {
    if (--gpu.openScopes == 0)
        gpu.Leave();
}

Gpu::Gpu() : shaders(std::make_unique<ShaderLibrary>()), white(Image::Filled(1, 1, colors::White)) {}

Gpu::~Gpu() {
    // Runs before the members are destroyed, so their handles already read as empty and queue
    // nothing.
    GlObject::DeleteAll();
}

void Gpu::Enter() {
    if (!HasGraphicsContext())
        throw GraphicsError("Cannot draw: no OpenGL ES 3 context is current on this thread");

    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &hostFramebuffer);
    software = std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    // The request to trim is cleared only when something was deleted, as until then the memory of
    // retired programs is still in use.
    if (GlObject::DeleteDropped() && std::exchange(heapToTrim, false))
        GiveBackFreePages();
    // Runs at most once a frame, however many scopes are opened. In frame 200 the limit is 140,
    // and the comparison with the idle time keeps the subtraction from wrapping below zero.
    if (const std::uint64_t frame = ThisFrame(); software && frame > IdleFramesOfAProgram && frame != sweptInFrame) {
        sweptInFrame = frame;
        ReleaseProgramsUnusedSince(frame - IdleFramesOfAProgram);
    }
    ResetUncachedState();

    // From here the caches hold nothing known: an empty state makes the next SetState send
    // everything, and unit -1 matches no unit.
    state.reset();
    program = nullptr;
    vertexArray = 0;
    activeUnit = -1;
    textures = {};
}

void Gpu::Leave() {
    SetState(RenderState{.cull = Cull::Off, .depthTest = false});
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, hostFramebuffer);
}

ShaderProgram* Gpu::Program(std::string_view name, std::span<const std::string> keywords) {
    ShaderProgram* found = shaders->Find(name, keywords);
    if (found)
        found->usedInFrame = ThisFrame();
    if (program)
        glUseProgram(program->Name());  // Compiling changes it.
    return found;
}

std::size_t Gpu::ReleaseProgramsUnusedSince(std::uint64_t frame) {
    // The uniform setters reach through this pointer, so it must not outlive the program.
    if (program && program->usedInFrame < frame)
        program = nullptr;
    const std::size_t count = shaders->ReleaseUnusedSince(frame);
    // The memory comes free when the OpenGL objects are deleted, so the trim is left to a later
    // Enter.
    heapToTrim |= count > 0;
    return count;
}

void Gpu::SetTarget(RenderTexture& target) {
    Prepare(target);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Name());
    SetViewport({0, 0}, target.Size());
    // Clears and blits obey the scissor too, so a leftover rectangle would cut them.
    SetScissor({});
}

bool Gpu::SetHostTarget(IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, hostFramebuffer);
    SetViewport({0, 0}, size);
    SetScissor({});
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void Gpu::SetViewport(IVec2 corner, IVec2 size) {
    glViewport(corner.x, corner.y, size.x, size.y);
}

void Gpu::SetScissor(std::optional<Rect> pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels)
        return;

    // The corners are rounded, not the size, so adjoining rectangles still meet. From 10.4 to 20.6
    // becomes 10 to 21, a width of 11; an inverted rectangle gets size 0, as OpenGL rejects a
    // negative one.
    const auto snap = [](float value) { return RoundToInt(Clamp(value, 0, Image::MaxSide)); };
    const IVec2 min(snap(pixels->min.x), snap(pixels->min.y));
    const IVec2 size = glm::max(IVec2(snap(pixels->max.x), snap(pixels->max.y)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

// Leaves the default state behind, so a drawing state has to be set afterwards.
void Gpu::Clear(std::optional<Color> color, bool depth) {
    SetState({});  // Write masks apply to clearing too.
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glClearDepthf(1);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Gpu::Copy(RenderTexture& from, RenderTexture& to) {
    Prepare(from);
    SetTarget(to);
    SetState({});

    // SetTarget has bound `to` for reading as well as drawing, so the source is bound after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer.Name());
    glBlitFramebuffer(0, 0, from.Width(), from.Height(), 0, 0, to.Width(), to.Height(),
                      to.Format() == TargetFormat::Depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT
                                                         : GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void Gpu::CopyDepth(RenderTexture& from, RenderTexture& to, IVec2 corner, IVec2 size) {
    Prepare(from);
    SetTarget(to);
    SetState({});

    const IVec2 end = corner + size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer.Name());
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, corner.x, corner.y, end.x, end.y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

Image Gpu::Read(RenderTexture& source) {
    SetTarget(source);
    Image image(source.Width(), source.Height());
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    return image;
}

void Gpu::SetState(const RenderState& next, bool nextMirrored) {
    const auto changed = [&](auto RenderState::*member) { return !state || (*state).*member != next.*member; };

    if (changed(&RenderState::blend))
        ApplyBlend(next.blend);
    if (changed(&RenderState::cull)) {
        Switch(GL_CULL_FACE, next.cull != Cull::Off);
        glCullFace(next.cull == Cull::Front ? GL_FRONT : GL_BACK);
    }
    if (changed(&RenderState::depthTest))
        Switch(GL_DEPTH_TEST, next.depthTest);
    if (changed(&RenderState::depthWrite))
        glDepthMask(next.depthWrite);
    if (changed(&RenderState::colorWrite))
        glColorMask(next.colorWrite, next.colorWrite, next.colorWrite, next.colorWrite);
    if (changed(&RenderState::depthBias)) {
        Switch(GL_POLYGON_OFFSET_FILL, next.depthBias != 0);
        // A positive bias pulls surfaces towards the viewer. The slope factor stops at 1 while the
        // constant part goes on: 3 gives -1 and -3, and 0.5 gives -0.5 for both.
        glPolygonOffset(-Clamp(next.depthBias, -1, 1), -next.depthBias);
    }
    // Mirroring reverses a triangle's winding, so the front face is switched to keep culling the
    // same side.
    if (!state || mirrored != nextMirrored)
        glFrontFace(nextMirrored ? GL_CCW : GL_CW);

    state = next;
    mirrored = nextMirrored;
}

void Gpu::SetStencil(Stencil mode) {
    Switch(GL_STENCIL_TEST, mode != Stencil::Off);
    // Marked draws test without writing. The mask holds for clears too, so another mode has to be
    // set before the stencil is cleared.
    glStencilMask(mode == Stencil::Marked ? 0 : ~0u);

    if (mode == Stencil::Mark) {
        // Runs from 1 to 255 and back to 1, never 0. A new tag makes older marks fail the test
        // without a clear, until the tags come round again.
        stencilTag = stencilTag % UINT8_MAX + 1;
        glStencilFunc(GL_ALWAYS, stencilTag, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else if (mode == Stencil::Marked) {
        glStencilFunc(GL_EQUAL, stencilTag, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void Gpu::Use(ShaderProgram& next) {
    if (std::exchange(program, &next) == &next)
        return;
    next.usedInFrame = ThisFrame();
    next.IsLinked() ? glUseProgram(next.Name()) : next.Link();
}

void Gpu::Set(PropertyId id, Vec4 value) {
    // A program has to be in use. Names it lacks are ignored, and the value kept in the uniform
    // spares repeats, as OpenGL keeps uniforms for each program.
    ShaderProgram::Uniform* uniform = program->Find(id);
    if (!uniform || std::exchange(uniform->current, value) == value)
        return;

    switch (uniform->type) {
    case GL_FLOAT: glUniform1f(uniform->location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(uniform->location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(uniform->location, 1, &value.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(uniform->location, 1, &value.x); break;
    case GL_INT:
    case GL_BOOL: glUniform1i(uniform->location, RoundToInt(value.x)); break;
    }
}

void Gpu::Set(PropertyId id, const Mat4& value) {
    if (const ShaderProgram::Uniform* uniform = program->Find(id))
        glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &value[0].x);
}

void Gpu::SetTexture(PropertyId id, Texture* texture) {
    const ShaderProgram::Uniform* uniform = program->Find(id);
    if (!uniform || uniform->unit < 0)
        return;

    Texture& chosen = texture ? *texture : white;
    if (!chosen.IsUploaded(mipLimit)) {
        // Selects the sampler's own unit before the upload, so that the upload disturbs no other
        // unit's binding.
        SelectUnit(uniform->unit);
        Prepare(chosen);
    }
    if (std::exchange(textures.at(uniform->unit), chosen.object.Name()) != chosen.object.Name()) {
        SelectUnit(uniform->unit);
        glBindTexture(GL_TEXTURE_2D, chosen.object.Name());
    }
}

void Gpu::Prepare(Texture& texture) {
    if (texture.IsUploaded(mipLimit))
        return;

    // A target or picture replaced in this frame would otherwise hold its storage until the next one, beside the
    // storage of what replaces it.
    if (!texture.object && GlObject::DeleteDropped()) {
        // Deleting unbinds the textures and the vertex array, and their names may be given out
        // again; stale entries here would make a needed bind look redundant.
        textures = {};
        BindVertexArray(0);
    }
    SelectUnit(std::max(activeUnit, 0));
    // The upload binds the texture behind the cache's back, so the entry is made to match no
    // texture.
    textures[activeUnit] = 0;
    texture.Upload(mipLimit);
}

void Gpu::SelectUnit(int unit) {
    if (std::exchange(activeUnit, unit) != unit)
        glActiveTexture(GL_TEXTURE0 + unit);
}

void Gpu::SetBlock(UniformBlock block, std::span<const std::byte> bytes) {
    GlObject& buffer = blocks[std::size_t(block)];
    Fill(GL_UNIFORM_BUFFER, buffer, bytes, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, GLuint(block), buffer.Name());
}

void Gpu::BindVertexArray(unsigned name) {
    if (std::exchange(vertexArray, name) != name)
        glBindVertexArray(name);
}

void Gpu::Upload(GeometryBuffer& buffer, std::span<const VertexAttribute> layout, std::size_t stride,
                 std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const bool isNew = !buffer;
    if (isNew)
        buffer.vertexArray = GlObject(GlObject::Kind::VertexArray);
    // The index buffer's binding belongs to the vertex array, so this must come before the fill
    // below, or the indices would go to another mesh.
    BindVertexArray(buffer.vertexArray.Name());

    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffer.indices, std::as_bytes(indices), usage);
    // Filled last, as glVertexAttribPointer takes whichever buffer is bound to GL_ARRAY_BUFFER.
    Fill(GL_ARRAY_BUFFER, buffer.vertices, vertices, usage);

    for (const VertexAttribute& attribute : layout) {
        const bool isFloat = attribute.type == VertexAttribute::Type::Float;
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                              GLsizei(stride), Offset(attribute.offset));
    }
}

void Gpu::SetInstances(std::span<const Instance> instances) {
    Fill(GL_ARRAY_BUFFER, instanceBuffer, std::as_bytes(instances), GL_STREAM_DRAW);
}

void Gpu::Draw(const GeometryBuffer& buffer, std::size_t firstIndex, std::size_t indexCount) {
    BindVertexArray(buffer.vertexArray.Name());
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, Offset(firstIndex * sizeof(GLuint)));

    Count(indexCount / 3);
}

// A software rasteriser starts on a draw's pixels only once all its vertices are done, so a long run of instances
// goes in parts that each are flushed to it while this thread goes on with the next.
std::size_t Gpu::InstancesPerPart(std::size_t indexCount, std::size_t instanceCount) const {
    // A mesh of 12 triangles gets 16000 / 12 = 1333 instances a part, and one of 20000 still gets
    // 1. The minimum here keeps a mesh without triangles from dividing by zero.
    const std::size_t triangles = std::max<std::size_t>(indexCount / 3, 1);
    return software ? std::max<std::size_t>(WorkPerFlush / triangles, 1) : instanceCount;
}

void Gpu::DrawInstances(const GeometryBuffer& buffer, std::size_t firstIndex, std::size_t indexCount,
                        std::size_t firstInstance, std::size_t instanceCount) {
    BindVertexArray(buffer.vertexArray.Name());

    const std::size_t part = InstancesPerPart(indexCount, instanceCount);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Name());
    for (std::size_t first = firstInstance, end = firstInstance + instanceCount; first < end; first += part) {
        // OpenGL ES has no first-instance argument, so the inputs are pointed at it.
        for (GLuint row = 0; row < Instance().size(); ++row) {
            glEnableVertexAttribArray(FirstInstanceLocation + row);
            glVertexAttribDivisor(FirstInstanceLocation + row, 1);
            glVertexAttribPointer(FirstInstanceLocation + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  Offset(first * sizeof(Instance) + row * sizeof(Vec4)));
        }
        const std::size_t count = std::min(part, end - first);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, Offset(firstIndex * sizeof(GLuint)),
                                GLsizei(count));
        AddWork(indexCount / 3 * count);
    }
    ++stats.drawCalls;
    stats.triangles += std::int64_t(indexCount / 3 * instanceCount);
}

// The buffer has to hold the mesh's indices `copies` times in a row; each part is then a plain
// draw of a longer index range.
void Gpu::DrawCopies(const GeometryBuffer& buffer, std::size_t indexCount, std::size_t copies) {
    BindVertexArray(buffer.vertexArray.Name());

    const std::size_t part = InstancesPerPart(indexCount, copies);
    for (std::size_t first = 0; first < copies; first += part) {
        const std::size_t count = std::min(part, copies - first);
        glDrawElements(GL_TRIANGLES, GLsizei(indexCount * count), GL_UNSIGNED_INT,
                       Offset(first * indexCount * sizeof(GLuint)));
        AddWork(indexCount / 3 * count);
    }
    ++stats.drawCalls;
    stats.triangles += std::int64_t(indexCount / 3 * copies);
    stats.copiedInstances += std::int64_t(copies);
}

void Gpu::DrawFullScreen() {
    if (!emptyVertexArray)
        emptyVertexArray = GlObject(GlObject::Kind::VertexArray);
    // No vertex inputs are bound, so the shader has to work out the three corners from
    // gl_VertexID.
    BindVertexArray(emptyVertexArray.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);

    Count(1);
}

void Gpu::Count(std::size_t triangles) {
    ++stats.drawCalls;
    stats.triangles += std::int64_t(triangles);
    AddWork(triangles);
}

void Gpu::AddWork(std::size_t triangles) {
    // A software rasteriser's threads idle until a flush; this lets them shade while this thread goes on with vertices.
    unflushedWork += triangles + WorkPerDraw;
    // Each draw counts 60 on top of its triangles, so tiny draws add up too: with 2 triangles
    // each, the 259th passes 16000 and flushes.
    if (software && unflushedWork > WorkPerFlush) {
        glFlush();
        unflushedWork = 0;
    }
}

}  // namespace plinth::inline engine
