#pragma once

#include "engine/physics/BoundsTree.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PlacedMesh.h"
#include "engine/scene/LayerMask.h"

#include <bit>
#include <set>
#include <unordered_map>

namespace plinth::inline engine {

/// The live colliders, in one tree per layer. Changes are only noted until the next query needs them.
///
/// Once a frame, after updates, it finds through the same trees what overlaps the triggers and tells both objects
/// what has begun or stopped overlapping. Only the colliders that have changed since are searched again.
class CollisionWorld : public Tracked {
public:
    CollisionWorld();

    /// A collider as the queries see it.
    struct Body {
        Ref<Collider> collider;
        /// Decides between hits at the same distance.
        std::uint64_t order = 0;
        std::optional<PlacedMesh> shape;
        bool filled = false;
        bool trigger = false;
        Solid solid;
        Bounds bounds;
        LayerIndex layer;
        BoundsTree<Body>::Leaf leaf = nullptr;
    };

    /// Notes that a collider is new or has changed.
    void Update(Collider& collider);
    void Remove(const Collider& collider);
    /// Brings the trees up to date. Until the next change, any number of threads may search.
    void Refresh();
    /// As of the last `Refresh`.
    std::vector<std::shared_ptr<const CollisionMesh>> MeshesOn(LayerMask layers) const;

    /// See `BoundsTree::Search`.
    template <class Visit>
    void Search(const Segment& path, DVec3 reach, LayerMask layers, const Visit& visit) const {
        for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1)
            trees[std::countr_zero(bits)].Search(path, reach, visit);
    }

    /// Tells the objects of colliders that have begun or stopped overlapping a trigger since the last call.
    void ReportTriggers();

private:
    /// A trigger and a collider that overlap, by the order of their bodies, the lower first.
    struct TriggerPair {
        std::uint64_t first = 0, second = 0;
        Ref<Collider> a, b;

        auto Key() const { return std::pair(first, second); }
    };

    void Place(Body& body);
    void Unplace(Body& body);
    void FindOverlaps();
    /// The pairs that a body makes with triggers, or as a trigger.
    void FindOverlapsOf(const Body& body);
    /// Adds the pair if the two overlap and are not parts of one thing.
    void TestPair(const Body& trigger, const Body& other);
    /// Whether a collider is still in the world as the same body; one that was disabled meanwhile is not.
    bool IsSameBody(const Ref<Collider>& collider, std::uint64_t order) const;

    std::array<BoundsTree<Body>, LayerIndex::Count> trees;
    std::unordered_map<const Collider*, Body> bodies;
    std::set<Body*> changed;
    std::uint64_t nextOrder = 0;
    std::vector<Body*> triggers;
    /// Placed since the last search of triggers.
    std::set<Body*> unsearched;
    /// Taken out of the trees since the last search, so their pairs are found again.
    std::vector<std::uint64_t> unplaced;
    std::vector<TriggerPair> overlaps, found;
    std::vector<std::pair<TriggerPair, bool>> news;
};

}  // namespace plinth::inline engine
