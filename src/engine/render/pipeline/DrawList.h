#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Gpu.h"

#include <array>
#include <span>
#include <vector>

namespace plinth::inline engine {

class Drawable;

/// A renderer that is switched on, with what culling needs laid out compactly.
struct SceneEntry {
    Bounds bounds;
    int layer = 0;
    const Renderer* renderer = nullptr;
    const Renderer::Pose* pose = nullptr;
    /// The pose's, beside the rest, for drawing many instances.
    Gpu::Instance rows;
};

/// A run of a mesh's triangles with one material, or a drawable.
struct DrawItem {
    const SceneEntry* entry = nullptr;
    const Mesh* mesh = nullptr;
    /// Null when only depth is drawn and the material has no holes.
    const Material* material = nullptr;
    /// Round what it draws, in the world: its sub-mesh's where the entry's pose has them.
    Bounds bounds;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// Of `ShaderOption`.
    std::uint32_t options = 0;
    /// A bit for each of the painter's lamps that reaches it; see `MeshPainter::SetLamps`.
    std::uint32_t lamps = 0;
    bool mirrored = false;
    /// Of a skinned mesh: see `Renderer::Pose`.
    std::span<const Vec4> joints;

    Drawable* drawable = nullptr;
    int queue = 0;
    int order = 0;
    /// Squared.
    float distance = 0;
    std::uint32_t sequence = 0;

    /// Whether both can be instances of one draw.
    bool Matches(const DrawItem& other) const {
        return !drawable && mesh == other.mesh && material == other.material && firstIndex == other.firstIndex &&
               indexCount == other.indexCount && options == other.options && lamps == other.lamps &&
               mirrored == other.mirrored && joints.data() == other.joints.data();
    }
};

/// What one pass draws. It keeps its memory from frame to frame.
class DrawList {
public:
    void Clear() { items.clear(); }

    /// An item for each sub-mesh that has a material and may lie in `frustum`, at its squared distance from `eye`.
    void Add(const SceneEntry& entry, const Frustum& frustum, Vec3 eye);
    void Add(Drawable& drawable, int queue, int order, float distance);
    /// For a pass that draws only depth: as few items as possible for the sub-meshes in a range of queues, and in
    /// `frustum` if there is one.
    void AddDepth(const SceneEntry& entry, int firstQueue, int lastQueue, const Frustum* frustum = nullptr);
    void Add(DrawItem item);

    /// By queue; then by nearness and state for opaque queues, and far to near for the others.
    void Sort();

    std::span<DrawItem> Items() { return items; }
    /// The items from `firstQueue` to `lastQueue` of a sorted list.
    std::span<const DrawItem> Queues(int firstQueue, int lastQueue) const;

    /// What an item is sorted by, in words compared in turn, and where the item lies.
    struct SortKey {
        std::array<std::uint64_t, 7> words;
        std::size_t place;

        bool operator==(const SortKey&) const = default;
    };

private:
    /// Items that are drawn together.
    struct Run {
        std::size_t first;
        std::size_t count;
    };

    std::vector<DrawItem> items;
    // For sorting.
    std::vector<SortKey> keys;
    /// The keys of the last sorting as they came, and the places of the items in the order that they gave; none if
    /// they came in order.
    std::vector<SortKey> lastKeys;
    std::vector<std::size_t> order;
    std::vector<Run> runs;
    std::vector<DrawItem> sorted;
};

}  // namespace plinth::inline engine
