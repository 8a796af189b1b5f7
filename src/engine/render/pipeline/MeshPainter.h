#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/FrameUniforms.h"
#include "engine/render/pipeline/InstanceCopies.h"

#include <optional>
#include <unordered_map>

namespace plinth::inline engine {

/// Flags that select a variant of a material's shader; each defines the macro of a like name.
struct ShaderOption {
    enum : std::uint32_t {
        Shadows = 1 << 0,
        Occlusion = 1 << 1,
        Lamps8 = 1 << 2,
        Lamps16 = 1 << 3,
        Lamps32 = 1 << 4,
        DepthOnly = 1 << 5,
        NoDepthTest = 1 << 6,
        Opaque = 1 << 7,
        VertexColors = 1 << 8,
        HasBaseMap = 1 << 9,
        OneCascade = 1 << 10,
        PlanarReflection = 1 << 11,
        Skinned = 1 << 12,
        Lamps4 = 1 << 13,
        AnyLamps = Lamps4 | Lamps8 | Lamps16 | Lamps32,
    };
};

/// Turns draw items into draws: binds materials, and instances neighbours that match.
class MeshPainter {
public:
    explicit MeshPainter(Gpu& gpu) : gpu(gpu) {}

    /// `view` is needed only if there are drawables among the items.
    void Draw(std::span<const DrawItem> items, const DrawView* view = nullptr);
    /// Draws with `state` in place of the materials' own.
    void DrawDepth(std::span<const DrawItem> items, const RenderState& state);
    /// Sets the program and the properties. False if the shader is missing or wrong.
    bool Bind(const Material& material, std::uint32_t options = 0);

    /// The lamps that items name by their `lamps` bits. Each draw is given only its own, in the `Lights` block.
    void SetLamps(const LampUniforms& all);

    void SetGlobalTexture(PropertyId id, TexturePtr texture);
    /// Offers a texture to shaders and later features until `WithdrawTextures`.
    void Publish(PropertyId id, Texture& texture) { published.emplace_back(id, &texture); }
    void WithdrawTextures() { published.clear(); }
    /// A published or global texture, or null.
    Texture* FindTexture(PropertyId id) const;
    /// Once a frame, after drawing.
    void EndFrame() { copies.EndFrame(); }

private:
    /// Items that are drawn as instances of the first.
    struct Batch {
        const DrawItem& item;
        std::size_t first;
        std::size_t count;
    };

    void Paint(std::span<const DrawItem> items, const DrawView* view, const RenderState* forcedState);
    void DrawBatch(const Batch& batch, std::uint32_t options, const RenderState& state);
    void DrawMasked(const Batch& batch);
    void ShowLamps(std::uint32_t chosen);
    ShaderProgram* ProgramFor(const Material& material, std::uint32_t options);

    Gpu& gpu;
    Material plainDepth{"passes/depth"};
    std::unordered_map<std::uint64_t, ShaderProgram*> programs;
    std::vector<Gpu::Instance> instances;
    bool instancesSent = false;
    InstanceCopies copies;
    /// The material and options of the last batch, and whether they could be bound.
    std::pair<const Material*, std::uint32_t> bound;
    bool usable = false;
    LampUniforms lamps;
    /// The bits of the lamps in the `Lights` block.
    std::optional<std::uint32_t> shownLamps;
    std::vector<std::pair<PropertyId, Texture*>> published;
    std::unordered_map<std::size_t, TexturePtr> globals;
};

}  // namespace plinth::inline engine
