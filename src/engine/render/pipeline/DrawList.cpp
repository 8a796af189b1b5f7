#include "engine/render/pipeline/DrawList.h"

#include "engine/render/pipeline/MeshPainter.h"
#include "engine/render/pipeline/ReportSkipped.h"

#include <algorithm>
#include <bit>
#include <climits>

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

/// Ordered as the numbers are, for all but NaN, which distances never are.
std::uint64_t OrderedBits(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.f);  // Without a negative zero.
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

std::uint64_t OrderedBits(int value) {
    return std::uint32_t(value) ^ 0x80000000u;
}

/// By queue; then, in opaque queues, by order, state, nearness and sequence, and in the others by order, farness and
/// sequence. Sequences differ, so no two items tie.
DrawList::SortKey KeyOf(const DrawItem& item, std::size_t place) {
    const std::uint64_t queueAndOrder = OrderedBits(item.queue) << 32 | OrderedBits(item.order);
    const std::uint64_t distance = OrderedBits(item.distance);
    if (item.queue > render_queue::LastOpaque)
        return {{queueAndOrder, 0, 0, 0, 0, 0, (~distance & 0xFFFFFFFFu) << 31 | item.sequence}, place};

    return {{queueAndOrder, item.material ? item.material->VariantId() : 0,
             std::uint64_t(item.options) << 32 | item.lamps, reinterpret_cast<std::uintptr_t>(item.material),
             reinterpret_cast<std::uintptr_t>(item.mesh), std::uint64_t(item.firstIndex) << 32 | item.indexCount,
             std::uint64_t(item.mirrored) << 63 | distance << 31 | item.sequence},
            place};
}

bool DrawsBefore(const DrawList::SortKey& a, const DrawList::SortKey& b) {
    return a.words < b.words;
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

// Items are large, so what orders them is sorted, close together, and each item is moved once. While the camera and
// what it sees stay still, the keys come as before, and so does their order.
void DrawList::Sort() {
    keys.clear();
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.push_back(KeyOf(items[i], i));
    if (keys != lastKeys) {
        lastKeys = keys;
        order.clear();
        if (!std::ranges::is_sorted(keys, DrawsBefore)) {
            std::ranges::sort(keys, DrawsBefore);
            for (const SortKey& key : keys)
                order.push_back(key.place);
        }
    }
    if (!order.empty()) {
        sorted.clear();
        for (const std::size_t place : order)
            sorted.push_back(items[place]);
        items.swap(sorted);
    }

    // Opaque draws then go roughly from near to far, each by its nearest instance, so that little is shaded in vain.
    // The instances of a draw come together, first the nearest, and no two draws are in the same state, so putting
    // the draws in order by their first items puts every item where sorting them all again would.
    keys.clear();
    runs.clear();
    const std::size_t opaqueCount = Queues(INT_MIN, render_queue::LastOpaque).size();
    for (std::size_t i = 0; i < opaqueCount; ++i) {
        DrawItem& item = items[i];
        if (i > 0 && items[i - 1].Matches(item)) {
            item.order = items[i - 1].order;
            ++runs.back().count;
        } else {
            item.order = int(std::log2(1 + item.distance) * DistanceBandsPerDoubling);
            keys.push_back(KeyOf(item, runs.size()));
            runs.push_back({i, 1});
        }
    }
    if (std::ranges::is_sorted(keys, DrawsBefore))
        return;

    std::ranges::sort(keys, DrawsBefore);
    sorted.clear();
    for (const SortKey& key : keys) {
        const auto first = items.begin() + std::ptrdiff_t(runs[key.place].first);
        sorted.insert(sorted.end(), first, first + std::ptrdiff_t(runs[key.place].count));
    }
    std::ranges::copy(sorted, items.begin());
}

std::span<const DrawItem> DrawList::Queues(int firstQueue, int lastQueue) const {
    const auto begin =
        std::partition_point(items.begin(), items.end(), [=](auto& item) { return item.queue < firstQueue; });
    const auto end = std::partition_point(begin, items.end(), [=](auto& item) { return item.queue <= lastQueue; });
    return {begin, end};
}

}  // namespace plinth::inline engine
