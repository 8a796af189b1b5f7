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
class CollisionWorld {
public:
    /// A collider as the queries see it.
    struct Body {
        Ref<Collider> collider;
        /// Decides between hits at the same distance.
        std::uint64_t order = 0;
        std::optional<PlacedMesh> shape;
        bool filled = false;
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

private:
    void Place(Body& body);
    void Unplace(Body& body);

    std::array<BoundsTree<Body>, LayerIndex::Count> trees;
    std::unordered_map<const Collider*, Body> bodies;
    std::set<Body*> changed;
    std::uint64_t nextOrder = 0;
};

}  // namespace plinth::inline engine
