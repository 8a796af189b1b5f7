/*
 * Draws a list of items with as few state changes and draw calls as their order allows. Paint
 * joins neighbours that match into batches, and DrawBatch binds a program, sets state and lamps,
 * and draws either from ready copies or as instances. Programs are cached by material variant and
 * options. Lamps and global textures have to be set before the draw that uses them. Matching items
 * that do not lie side by side are drawn apart, so the list should come sorted.
 */
#include "engine/render/pipeline/MeshPainter.h"

#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/pipeline/MeshBuffers.h"

namespace plinth::inline engine {
namespace {

// Each option that changes a shader needs a row here: without one, ProgramFor would cache a second
// program under the new bits, built from the same keywords.
constexpr std::pair<std::uint32_t, const char*> OptionMacros[] = {
    {ShaderOption::Shadows, "SHADOWS"},         {ShaderOption::OneCascade, "ONE_CASCADE"},
    {ShaderOption::Occlusion, "OCCLUSION"},     {ShaderOption::Lamps8, "LAMPS 8"},
    {ShaderOption::Lamps16, "LAMPS 16"},        {ShaderOption::Lamps32, "LAMPS 32"},
    {ShaderOption::DepthOnly, "DEPTH_ONLY"},    {ShaderOption::NoDepthTest, "NO_DEPTH_TEST"},
    {ShaderOption::Opaque, "OPAQUE"},           {ShaderOption::VertexColors, "VERTEX_COLORS"},
    {ShaderOption::HasBaseMap, "HAS_BASE_MAP"}, {ShaderOption::PlanarReflection, "PLANAR_REFLECTION"},
    {ShaderOption::Skinned, "SKINNED"},         {ShaderOption::Lamps4, "LAMPS 4"},
};

/// The options that follow from the mesh and the material themselves.
std::uint32_t OwnOptions(const DrawItem& item) {
    const std::uint32_t skinned = item.joints.empty() ? 0 : ShaderOption::Skinned;
    // Without a material only depth is drawn, with the plain depth material, so skinning is all
    // that can matter.
    if (!item.material)
        return skinned;

    return skinned | (item.mesh->Colors().empty() ? 0 : ShaderOption::VertexColors) |
           (item.material->state.depthTest ? 0 : ShaderOption::NoDepthTest) |
           (item.material->state.blend == Blend::Opaque ? ShaderOption::Opaque : 0) |
           (item.material->FindTexture(property::BaseMap) ? ShaderOption::HasBaseMap : 0);
}

}  // namespace

void MeshPainter::Draw(std::span<const DrawItem> items, const DrawView* view) {
    Paint(items, view, nullptr);
}

void MeshPainter::DrawDepth(std::span<const DrawItem> items, const RenderState& state) {
    Paint(items, nullptr, &state);
}

// `view` may be null only if the list has no drawables. A forced state replaces each material's
// own and also bypasses the masked path.
void MeshPainter::Paint(std::span<const DrawItem> items, const DrawView* view, const RenderState* forcedState) {
    if (items.empty())
        return;

    instances.clear();
    // Drawables get an empty placeholder, so that an item's index is also its instance's index and
    // a batch can be given as a first and a count.
    for (const DrawItem& item : items)
        instances.push_back(item.entry ? item.entry->rows : Gpu::Instance{});
    // Drawn from copies, as they mostly are while nothing moves, the instances need not be sent at all.
    instancesSent = false;

    // Forgetting the last binding makes the first batch bind afresh, so textures set since the
    // last call take effect.
    bound = {};
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const DrawItem& item = items[first];
        for (end = first + 1; end < items.size() && item.Matches(items[end]);)
            ++end;

        // A drawable never matches its neighbour, so it is a run of one. It may use programs and a
        // scissor of its own, hence the resets after it.
        if (item.drawable) {
            item.drawable->Draw(gpu, *view);
            gpu.SetScissor({});
            bound = {};
        } else if (!forcedState && item.material->IsMasked() && gpu.IsSoftware()) {
            DrawMasked({item, first, end - first});
        } else {
            DrawBatch({item, first, end - first}, item.options, forcedState ? *forcedState : item.material->state);
        }
    }
}

void MeshPainter::DrawBatch(const Batch& batch, std::uint32_t options, const RenderState& state) {
    const DrawItem& item = batch.item;
    const Material& material = item.material ? *item.material : plainDepth;
    const std::pair wanted(&material, options | OwnOptions(item));
    // `usable` keeps the result of the last Bind, so further batches with the same failed program
    // are skipped without another try.
    if (std::exchange(bound, wanted) != wanted)
        usable = Bind(material, wanted.second);
    if (!usable)
        return;

    gpu.SetState(state, item.mirrored);
    if (wanted.second & ShaderOption::AnyLamps)
        ShowLamps(item.lamps);
    if (!item.joints.empty())
        gpu.SetBlock(UniformBlock::Skin, std::as_bytes(item.joints));
    const std::span<const Gpu::Instance> placements = std::span(instances).subspan(batch.first, batch.count);
    if (const GeometryBuffer* copied =
            item.joints.empty() ? copies.Find(*item.mesh, item.firstIndex, item.indexCount, placements, gpu) : nullptr)
        return gpu.DrawCopies(*copied, item.indexCount, batch.count);

    // The whole list's instances go up once, at the first batch that needs them; later batches
    // pick their range by `batch.first`.
    if (!std::exchange(instancesSent, true))
        gpu.SetInstances(instances);
    gpu.DrawInstances(BuffersOf(*item.mesh, gpu), item.firstIndex, item.indexCount, batch.first, batch.count);
}

// A software rasteriser lights even the fragments that a shader discards, so a cheap draw first finds those that stay.
void MeshPainter::DrawMasked(const Batch& batch) {
    const RenderState& state = batch.item.material->state;
    // Both passes keep the material's depth test, and the first writes neither color nor depth, so
    // it leaves just the stencil mark.
    RenderState unseen = state;
    unseen.colorWrite = unseen.depthWrite = false;

    gpu.SetStencil(Stencil::Mark);
    DrawBatch(batch, ShaderOption::DepthOnly, unseen);
    // Now only marked fragments are lit. The stencil has to be off again before the next batch,
    // which would otherwise be cut to this one's shape.
    gpu.SetStencil(Stencil::Marked);
    DrawBatch(batch, batch.item.options, state);
    gpu.SetStencil(Stencil::Off);
}

void MeshPainter::SetLamps(const LampUniforms& all) {
    lamps = all;
    // The same bits may now mean other lamps, so the next ShowLamps must send its block even if
    // the bits are equal.
    shownLamps.reset();
}

// A lamp that does not reach a surface would add nothing to it, but costs as much as one that does.
void MeshPainter::ShowLamps(std::uint32_t chosen) {
    if (std::exchange(shownLamps, chosen) == chosen)
        return;

    LampUniforms block;
    std::size_t count = 0;
    for (std::size_t i = 0; i < LampUniforms::Capacity; ++i) {
        // Chosen lamps are packed to the front: bits 1 and 3 put lamps 1 and 3 in slots 0 and 1.
        if (chosen & (1u << i)) {
            block.places[count] = lamps.places[i];
            block.colors[count++] = lamps.colors[i];
        }
    }
    gpu.SetBlock(UniformBlock::Lights, std::as_bytes(std::span(&block, 1)));
}

bool MeshPainter::Bind(const Material& material, std::uint32_t options) {
    ShaderProgram* program = ProgramFor(material, options);
    if (!program)
        return false;

    gpu.Use(*program);
    for (const ShaderProgram::Uniform& uniform : program->Uniforms()) {
        if (uniform.unit >= 0) {
            // The material's own texture wins over one set for all. Vectors fall back to the
            // default that the shader declares.
            Texture* own = material.FindTexture(uniform.id);
            gpu.SetTexture(uniform.id, own ? own : FindTexture(uniform.id));
        } else {
            gpu.Set(uniform.id, material.FindVector(uniform.id).value_or(uniform.defaultValue));
        }
    }
    return true;
}

ShaderProgram* MeshPainter::ProgramFor(const Material& material, std::uint32_t options) {
    // The variant fills the high half of the key and the options the low half: variant 3 with
    // options 5 gives 3 * 2^32 + 5.
    const auto [slot, isNew] = programs.try_emplace(std::uint64_t(material.VariantId()) << 32 | options);
    if (isNew) {
        std::vector<std::string> keywords = material.Keywords();
        for (const auto& [option, macro] : OptionMacros) {
            if (options & option)
                keywords.emplace_back(macro);
        }
        // The result is kept even when it is null, so a program that cannot be had is asked for
        // once per key.
        slot->second = gpu.Program(material.Shader(), keywords);
    }
    return slot->second;
}

void MeshPainter::SetGlobalTexture(PropertyId id, TexturePtr texture) {
    globals[id.Index()] = std::move(texture);
}

Texture* MeshPainter::FindTexture(PropertyId id) const {
    // Published textures hide global ones with the same id, even if the published one is null.
    for (const auto& [publishedId, texture] : published) {
        if (publishedId == id)
            return texture;
    }
    const auto global = globals.find(id.Index());
    return global == globals.end() ? nullptr : global->second.get();
}

}  // namespace plinth::inline engine
