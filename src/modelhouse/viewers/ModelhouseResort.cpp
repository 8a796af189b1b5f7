/*
 * Merges the resort model's many trees into fewer meshes when it starts, then notes the colour
 * each material began with. CombineTree and RecordBaseColors both draw on OffsetRenderers, the
 * renderers found under "Offset", while GroupTreeParts decides which trees may share a mesh
 * without exceeding the vertex limit. Apart from that, it tells whether the camera can go to an
 * area and switches the escape area on or off.
 */
#include "modelhouse/viewers/ModelhouseResort.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/geometry/MeshExtensions.h"
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>
#include <map>

namespace plinth::modelhouse {

namespace {

// Looked for anywhere in an object's name, not just at its start.
constexpr std::string_view TreeMark = "Tree_";
constexpr std::string_view EscapeAreaPath = "Offset/Corvanta_Resort_Type/Resort_Escape";

}  // namespace

// A shader without BaseColor is taken to keep its colour in ColorDeep. Code that changes a colour
// recorded by RecordBaseColors must pick the property by this same rule, or it would restore the
// wrong one.
PropertyId ResortColorProperty(const Material& material) {
    return material.ShaderHasProperty(property::BaseColor) ? property::BaseColor : property::ColorDeep;
}

// Returns one group number per part, in the order given and never falling, which CombineTree
// relies on. With a limit of 100, parts of 60, 30, 20 and 90 vertices get 0, 0, 1, 2: 90 + 20 and
// then 20 + 90 exceed it, and earlier groups are not filled up later.
std::vector<int> GroupTreeParts(std::span<const TreePart> parts) {
    std::vector<int> groups;
    groups.reserve(parts.size());
    std::size_t sum = 0;
    int group = 0;
    for (const TreePart& part : parts) {
        // A part larger than the limit still gets a group, which it has to itself. If it comes
        // first, the numbers start at 1, which does no harm as they are only compared and used in
        // names.
        if (sum + part.vertices > ModelhouseResort::MaxVertices) {
            ++group;
            sum = part.vertices;
        } else {
            sum += part.vertices;
        }
        groups.push_back(group);
    }
    return groups;
}

void ModelhouseResort::Describe(Fields& fields) {
    fields("CamTransforms", CamTransforms);
    fields("highlightObjects", highlightObjects);
    fields("spotLights", spotLights);
    fields("startVirtualCamera", startVirtualCamera);
    fields("finishVirtualCamera", finishVirtualCamera);
    fields("FillInAnimator", FillInAnimator);
    fields("CameraPath", CameraPath);
    fields("WindowRenderers", WindowRenderers);
    fields("viewportPictures", viewportPictures);
}

// The trees come first, so that the colours are read from the merged renderers and not from those
// about to be destroyed.
void ModelhouseResort::Start() {
    CombineTree();
    RecordBaseColors();
}

// Without an "Offset" child the list is empty, and both callers then have nothing to do.
std::vector<Ref<MeshRenderer>> ModelhouseResort::OffsetRenderers() const {
    const Ref<SceneObject> offset = Object().FindChild("Offset");
    return offset ? offset->GetComponentsInChildren<MeshRenderer>() : std::vector<Ref<MeshRenderer>>{};
}

void ModelhouseResort::CombineTree() {
    // Sorts the trees by parent and then by material, because a merged mesh hangs under one parent
    // and is drawn with one material.
    TreesObjects.clear();

    struct Entry {
        Ref<MeshRenderer> renderer;
        CombineInstance instance;
        std::size_t vertices;
    };
    // Keyed by the object, not by the handle, and walked in the order first met.
    using ByMaterial = std::vector<std::pair<MaterialPtr, std::vector<Entry>>>;
    std::vector<std::pair<Ref<SceneObject>, ByMaterial>> byParent;
    std::map<std::string, MeshPtr, std::less<>> meshByName;

    for (const Ref<MeshRenderer>& renderer : OffsetRenderers()) {
        SceneObject& tree = renderer->Object();
        if (tree.Name().find(TreeMark) == std::string::npos)
            continue;

        // A parent exists, since the trees are found at or below "Offset", itself a child. The
        // reference to its materials holds only until byParent grows, so it is looked up anew for
        // each tree.
        const Ref<SceneObject> parent = tree.Parent();
        auto found = std::ranges::find(byParent, parent.Get(), [](const auto& entry) { return entry.first.Get(); });
        auto& materials = found == byParent.end() ? byParent.emplace_back(parent, ByMaterial{}).second : found->second;

        // Trees of one name are the same tree; the first one met gives its mesh to all.
        const MeshPtr& mesh = meshByName.try_emplace(tree.Name(), renderer->mesh).first->second;
        // If the first tree of a name has no mesh, the others of that name are skipped too and
        // stay as they are.
        if (!mesh)
            continue;
        // The slot also serves as the index of the sub-mesh, so a tree with two materials gives
        // two entries, one under each.
        for (std::size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            const MaterialPtr& material = renderer->materials[slot];
            if (!material)
                continue;
            auto same = std::ranges::find(materials, material, &std::pair<MaterialPtr, std::vector<Entry>>::first);
            auto& entries =
                same == materials.end() ? materials.emplace_back(material, std::vector<Entry>{}).second : same->second;
            // The matrix takes vertices from the tree's space to the parent's: with no rotation or
            // scale, a tree at x 12 under a parent at x 10 lands at 2. The count is the whole
            // mesh's, not the slot's share.
            entries.push_back(
                {renderer, {mesh, parent->WorldToLocal() * tree.LocalToWorld(), slot}, mesh->VertexCount()});
        }
    }

    std::vector<TreePart> parts;
    std::vector<CombineInstance> group;
    for (auto& [parent, materials] : byParent) {
        for (auto& [material, entries] : materials) {
            parts.clear();
            // Parts keep the order of the entries, so groups[i] belongs to entries[i].
            for (std::size_t i = 0; i < entries.size(); ++i)
                parts.push_back({i, *entries[i].instance.subMesh, entries[i].vertices});
            const std::vector<int> groups = GroupTreeParts(parts);
            // Hidden at once, so that nothing walking the model before the end of the frame meets them.
            for (const Entry& entry : entries)
                if (entry.renderer) {
                    entry.renderer->Object().SetActive(false);
                    Destroy(entry.renderer->Object());
                }

            // Takes one run of equal group numbers per pass: 0, 0, 1 gives entries 0 to 1, then
            // entry 2. A run holds at least its first entry, so the loop moves on.
            for (std::size_t start = 0; start < entries.size();) {
                std::size_t end = start;
                group.clear();
                while (end < entries.size() && groups[end] == groups[start])
                    group.push_back(entries[end++].instance);

                SceneObject& merged = SceneObject::Create(fmt::format("{}_{}", material->name, groups[start]), parent);
                merged.SetLayer(Object().Layer());
                merged.AddComponent<MeshRenderer>(MeshExtensions::Combine(group), material);
                TreesObjects.emplace_back(merged);
                start = end;
            }
        }
    }
}

// Keyed by the material's address without owning it, so an entry means something only while that
// material lives. A material met twice keeps its first colour.
void ModelhouseResort::RecordBaseColors() {
    baseColors.clear();
    for (const Ref<MeshRenderer>& renderer : OffsetRenderers())
        for (const MaterialPtr& material : renderer->InstanceMaterials())
            baseColors.try_emplace(material.get(), material->GetColor(ResortColorProperty(*material)));
}

// An empty result means that the camera can go there and back; otherwise it names the first thing
// lacking. With three viewpoints, areas 0 to 2 pass if their entries are set.
std::string_view ModelhouseResort::MissingForArea(int area) const {
    if (area < 0 || std::size_t(area) >= CamTransforms.size() || !CamTransforms[std::size_t(area)])
        return "no viewpoint";
    if (!finishVirtualCamera)
        return "no camera to blend to";
    // The way back starts from it: a camera that goes live with none before it cuts, and a cut ends no blend.
    if (!startVirtualCamera)
        return "no camera to blend back from";
    return {};
}

// Does nothing when the model has no object at that path.
void ModelhouseResort::SetActiveEscapeArea(bool active) {
    if (const Ref<SceneObject> escape = Object().FindChild(EscapeAreaPath))
        escape->SetActive(active);
}

}  // namespace plinth::modelhouse
