#include "engine/render/pipeline/DrawList.h"

#include "engine/render/pipeline/MeshPainter.h"
#include "engine/render/pipeline/ReportSkipped.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace plinth::inline engine {
namespace {

// Of the squared distance. Within a band, draws stay grouped by state.
constexpr float DistanceBandsPerDoubling = 8;

template <class Visit>
void ForEachSubMesh(const SceneEntry& entry, const Frustum* frustum, Visit visit) {
    const Mesh& mesh = *entry.pose->mesh;
    const auto& materials = entry.renderer->materials;
    const std::vector<Bounds>& parts = entry.pose->parts;

    for (std::size_t i = 0; i < std::min(materials.size(), mesh.SubMeshes().size()); ++i) {
        const SubMesh& subMesh = mesh.SubMeshes()[i];
        const Bounds& bounds = i < parts.size() ? parts[i] : entry.bounds;
        if (materials[i] && !materials[i]->IsDestroyed() && subMesh.indexCount > 0 &&
            (!frustum || &bounds == &entry.bounds || frustum->Intersects(bounds))) {
            visit(DrawItem{.entry = &entry,
                           .mesh = &mesh,
                           .material = materials[i].get(),
                           .bounds = bounds,
                           .firstIndex = std::uint32_t(subMesh.indexStart),
                           .indexCount = std::uint32_t(subMesh.indexCount),
                           .mirrored = entry.pose->mirrored,
                           .joints = entry.pose->joints,
                           .queue = materials[i]->queue});
        }
    }
}

auto StateOf(const DrawItem& item) {
    return std::tuple(item.material ? item.material->VariantId() : 0, item.options, item.lamps, item.material,
                      item.mesh, item.firstIndex, item.indexCount, item.mirrored, item.distance, item.sequence);
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue)
        return a.queue < b.queue;
    if (a.queue <= render_queue::LastOpaque)
        return a.order != b.order ? a.order < b.order : StateOf(a) < StateOf(b);
    return std::tuple(a.order, b.distance, a.sequence) < std::tuple(b.order, a.distance, b.sequence);
}

}  // namespace

void DrawList::Add(DrawItem item) {
    // Content far out overflows its squared distance, and sorting needs a number.
    item.distance = std::fmin(item.distance, std::numeric_limits<float>::max());
    item.sequence = std::uint32_t(items.size());
    items.push_back(item);
}

void DrawList::Add(const SceneEntry& entry, const Frustum& frustum, Vec3 eye) {
    // An empty slot among others is no fault: that is how a sub-mesh is hidden.
    if (std::ranges::all_of(entry.renderer->materials, std::logical_not()))
        return ReportSkipped(*entry.renderer, "it has no material");

    ForEachSubMesh(entry, &frustum, [&](DrawItem item) {
        item.distance = SqrLength(item.bounds.Center() - eye);
        if (item.material->state.colorWrite || item.material->state.depthWrite)
            Add(item);
    });
}

void DrawList::Add(Drawable& drawable, int queue, int order, float distance) {
    Add({.drawable = &drawable, .queue = queue, .order = order, .distance = distance});
}

void DrawList::AddDepth(const SceneEntry& entry, int firstQueue, int lastQueue, const Frustum* frustum) {
    ForEachSubMesh(entry, frustum, [&](DrawItem item) {
        if (item.queue < firstQueue || item.queue > lastQueue)
            return;

        item.queue = 0;
        item.options = ShaderOption::DepthOnly;
        if (!item.material->HasHoles())
            item.material = nullptr;

        DrawItem* last = items.empty() ? nullptr : &items.back();
        if (last && last->entry == &entry && last->material == item.material &&
            last->firstIndex + last->indexCount == item.firstIndex) {
            last->indexCount += item.indexCount;
            last->bounds.Encapsulate(item.bounds);
        } else {
            Add(item);
        }
    });
}

// Items are large, so it is their places that are sorted, and each item is moved once.
void DrawList::Sort() {
    if (!std::is_sorted(items.begin(), items.end(), DrawsBefore)) {
        places.resize(items.size());
        std::iota(places.begin(), places.end(), 0u);
        std::sort(places.begin(), places.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return DrawsBefore(items[a], items[b]); });
        sorted.clear();
        for (const std::uint32_t place : places)
            sorted.push_back(items[place]);
        items.swap(sorted);
    }

    // Opaque draws then go roughly from near to far, each by its nearest instance, so that little is shaded in vain.
    // The instances of a draw come together, first the nearest, and no two draws are in the same state, so putting
    // the draws in order by their first items puts every item where sorting them all again would.
    runs.clear();
    const std::size_t opaqueCount = Queues(INT_MIN, render_queue::LastOpaque).size();
    for (std::size_t i = 0; i < opaqueCount; ++i) {
        DrawItem& item = items[i];
        if (i > 0 && items[i - 1].Matches(item)) {
            item.order = items[i - 1].order;
            ++runs.back().count;
        } else {
            item.order = int(std::log2(1 + item.distance) * DistanceBandsPerDoubling);
            runs.push_back({i, 1});
        }
    }
    const auto runBefore = [&](const Run& a, const Run& b) { return DrawsBefore(items[a.first], items[b.first]); };
    if (std::ranges::is_sorted(runs, runBefore))
        return;

    std::ranges::sort(runs, runBefore);
    sorted.clear();
    for (const Run& run : runs)
        sorted.insert(sorted.end(), items.begin() + std::ptrdiff_t(run.first),
                      items.begin() + std::ptrdiff_t(run.first + run.count));
    std::ranges::copy(sorted, items.begin());
}

std::span<const DrawItem> DrawList::Queues(int firstQueue, int lastQueue) const {
    const auto begin =
        std::partition_point(items.begin(), items.end(), [=](auto& item) { return item.queue < firstQueue; });
    const auto end = std::partition_point(begin, items.end(), [=](auto& item) { return item.queue <= lastQueue; });
    return {begin, end};
}

}  // namespace plinth::inline engine
