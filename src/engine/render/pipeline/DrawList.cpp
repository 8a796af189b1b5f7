#include "engine/render/pipeline/DrawList.h"

#include "engine/render/pipeline/MeshPainter.h"

#include <algorithm>

namespace plinth::inline engine {
namespace {

template <class Visit>
void ForEachSubMesh(const SceneEntry& entry, Visit visit) {
    const Mesh& mesh = *entry.pose->mesh;
    const auto& materials = entry.renderer->materials;

    for (std::size_t i = 0; i < std::min(materials.size(), mesh.SubMeshes().size()); ++i) {
        const SubMesh& subMesh = mesh.SubMeshes()[i];
        if (materials[i] && subMesh.indexCount > 0) {
            visit(DrawItem{.entry = &entry,
                           .mesh = &mesh,
                           .material = materials[i].get(),
                           .firstIndex = std::uint32_t(subMesh.indexStart),
                           .indexCount = std::uint32_t(subMesh.indexCount),
                           .mirrored = entry.pose->mirrored,
                           .queue = materials[i]->queue});
        }
    }
}

auto StateOf(const DrawItem& item) {
    return std::tuple(item.material ? item.material->VariantId() : 0, item.options, item.material, item.mesh,
                      item.firstIndex, item.indexCount, item.mirrored, item.sequence);
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue)
        return a.queue < b.queue;
    if (a.queue <= render_queue::LastOpaque)
        return StateOf(a) < StateOf(b);
    return std::tuple(a.order, b.distance, a.sequence) < std::tuple(b.order, a.distance, b.sequence);
}

}  // namespace

void DrawList::Add(DrawItem item) {
    item.sequence = std::uint32_t(items.size());
    items.push_back(item);
}

void DrawList::Add(const SceneEntry& entry, float distance) {
    ForEachSubMesh(entry, [&](DrawItem item) {
        item.distance = distance;
        if (item.material->state.colorWrite || item.material->state.depthWrite)
            Add(item);
    });
}

void DrawList::Add(Drawable& drawable, int queue, int order, float distance) {
    Add({.drawable = &drawable, .queue = queue, .order = order, .distance = distance});
}

void DrawList::AddDepth(const SceneEntry& entry, int firstQueue, int lastQueue) {
    ForEachSubMesh(entry, [&](DrawItem item) {
        if (item.queue < firstQueue || item.queue > lastQueue)
            return;

        item.queue = 0;
        item.options = ShaderOption::DepthOnly;
        if (!item.material->HasHoles())
            item.material = nullptr;

        DrawItem* last = items.empty() ? nullptr : &items.back();
        if (last && last->entry == &entry && last->material == item.material &&
            last->firstIndex + last->indexCount == item.firstIndex)
            last->indexCount += item.indexCount;
        else
            Add(item);
    });
}

void DrawList::Sort() {
    std::sort(items.begin(), items.end(), DrawsBefore);
}

std::span<const DrawItem> DrawList::Queues(int firstQueue, int lastQueue) const {
    const auto begin =
        std::partition_point(items.begin(), items.end(), [=](auto& item) { return item.queue < firstQueue; });
    const auto end = std::partition_point(begin, items.end(), [=](auto& item) { return item.queue <= lastQueue; });
    return {begin, end};
}

}  // namespace plinth::inline engine
