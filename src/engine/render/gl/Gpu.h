#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/PropertyId.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GeometryBuffer.h"

#include <array>
#include <optional>
#include <vector>

namespace plinth::inline engine {

class ShaderLibrary;
class ShaderProgram;

/// How much was drawn.
struct DrawStats {
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;
    /// Of the instances drawn, those drawn from copies of their mesh; see `InstanceCopies`.
    std::int64_t copiedInstances = 0;
};

/// The uniform blocks that shaders may declare, under these names.
enum class UniformBlock { Frame, Lights, Skin };

/// `Mark` tags the pixels that are drawn, and `Marked` skips others before they are shaded. Now and then it lets an
/// older tag through, so it serves speed and never correctness.
enum class Stencil { Off, Mark, Marked };

/// The one way to OpenGL: a service that filters out redundant state changes. Everything but its construction needs a
/// `Scope`, which is open whenever the renderer calls out. Destroying it frees every GL object.
class Gpu {
public:
    /// Borrows the current context from the host, whose framebuffer is bound again at the end. Scopes may nest.
    class Scope {
    public:
        /// Throws `GraphicsError` when there is no context.
        explicit Scope(Gpu& gpu);
        ~Scope();
        Scope(const Scope&) = delete;

    private:
        Gpu& gpu;
    };

    /// The rows of an object-to-world matrix, which shaders get as the inputs at locations 4 to 6.
    using Instance = std::array<Vec4, 3>;

    Gpu();
    ~Gpu();

    /// assets/shaders/`name`.glsl with `keywords` defined, compiled on first use and valid as long as the engine.
    /// Null, and logged once, if it is missing or wrong. This searches by text: keep the result.
    ShaderProgram* Program(std::string_view name, std::span<const std::string> keywords = {});
    /// Lets the driver free the programs not in use since `frame`; each is linked again when next used. Gives their
    /// number. Their memory goes back to the system with the next drawing. A software driver's programs go this way
    /// by themselves once they have been left undrawn for a while.
    std::size_t ReleaseProgramsUnusedSince(std::uint64_t frame);

    /// Also sets the viewport to the whole target and ends any scissor.
    void SetTarget(RenderTexture& target);
    /// False when the host has nothing to show a picture in, as with a headless context.
    bool SetHostTarget(IVec2 size);
    void SetViewport(IVec2 corner, IVec2 size);
    /// In pixels from the bottom left.
    void SetScissor(std::optional<Rect> pixels);
    void Clear(std::optional<Color> color, bool depth);
    /// Copies the colour, or the depth if that is all `to` has, resolving samples. Leaves `to` as the target.
    void Copy(RenderTexture& from, RenderTexture& to);
    /// Copies the depth of a part of `from` into the same part of `to`, whose format is the same. Leaves `to` as the
    /// target.
    void CopyDepth(RenderTexture& from, RenderTexture& to, IVec2 corner, IVec2 size);
    Image Read(RenderTexture& source);

    /// `mirrored` turns the front face round, for transforms that reverse the winding.
    void SetState(const RenderState& state, bool mirrored = false);
    void SetStencil(Stencil mode);
    void Use(ShaderProgram& program);
    /// These set a uniform of the program in use, and ignore one that it lacks. A vector fills a `float`, an `int`
    /// or a shorter vector from its first components.
    void Set(PropertyId id, Vec4 value);
    void Set(PropertyId id, float value) { Set(id, Vec4(value)); }
    void Set(PropertyId id, Vec2 value) { Set(id, Vec4(value, 0, 0)); }
    void Set(PropertyId id, Color value) { Set(id, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(PropertyId id, const Mat4& value);
    /// Null gives plain white.
    void SetTexture(PropertyId id, Texture* texture);
    void SetBlock(UniformBlock block, std::span<const std::byte> bytes);

    /// Replaces the contents of `buffer`, whose layout must stay the same.
    template <class Vertex>
    void Upload(GeometryBuffer& buffer, std::span<const VertexAttribute> layout, const std::vector<Vertex>& vertices,
                std::span<const std::uint32_t> indices) {
        Upload(buffer, layout, sizeof(Vertex), std::as_bytes(std::span(vertices)), indices);
    }
    void Upload(GeometryBuffer& buffer, std::span<const VertexAttribute> layout, std::size_t stride,
                std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void SetInstances(std::span<const Instance> instances);
    /// Sends a texture now, where drawing would otherwise send it when first needed.
    void Upload(Texture& texture) { Prepare(texture); }

    void Draw(const GeometryBuffer& buffer, std::size_t firstIndex, std::size_t indexCount);
    /// Draws once for each of a run of the instances last set.
    void DrawInstances(const GeometryBuffer& buffer, std::size_t firstIndex, std::size_t indexCount,
                       std::size_t firstInstance, std::size_t instanceCount);
    /// Draws `copies` runs of `indexCount` indices that lie one after another from the start of `buffer`, as
    /// `DrawInstances` would draw as many instances.
    void DrawCopies(const GeometryBuffer& buffer, std::size_t indexCount, std::size_t copies);
    /// For shaders that include "include/fullscreen.glsl".
    void DrawFullScreen();

    /// Whether pixels are shaded on the CPU, where other things are expensive than on a GPU.
    bool IsSoftware() const { return software; }

    /// How many of their largest levels textures with mipmaps leave out.
    int mipLimit = 0;
    /// Counts up until someone resets it.
    DrawStats stats;

private:
    static constexpr int TextureUnits = 16;

    void Enter();
    void Leave();
    void Prepare(Texture& texture);
    void SelectUnit(int unit);
    void BindVertexArray(unsigned name);
    void Count(std::size_t triangles);
    /// Flushes a software rasteriser's work once there is enough of it.
    /// How many of a run's instances, or copies, one draw takes.
    std::size_t InstancesPerPart(std::size_t indexCount, std::size_t instanceCount) const;
    void AddWork(std::size_t triangles);

    std::unique_ptr<ShaderLibrary> shaders;
    Texture white;
    GlObject emptyVertexArray;
    GlObject instanceBuffer;
    std::array<GlObject, 3> blocks;

    bool software = false;
    /// Programs were released, and the heap is to give back the pages that they leave free once they are deleted.
    bool heapToTrim = false;
    /// The frame in which the programs left undrawn were last let go.
    std::uint64_t sweptInFrame = 0;
    std::size_t unflushedWork = 0;
    int openScopes = 0;
    int hostFramebuffer = 0;
    std::optional<RenderState> state;
    bool mirrored = false;
    std::uint8_t stencilTag = 0;
    ShaderProgram* program = nullptr;
    unsigned vertexArray = 0;
    int activeUnit = -1;
    std::array<unsigned, TextureUnits> textures{};
};

}  // namespace plinth::inline engine
