#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/Segment.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace plinth::inline engine {

/// Finds items by their bounds. Adding or removing one leaves the others alone.
template <class Item>
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    Leaf Insert(const Bounds& bounds, Item& item) {
        // Bounds come in floats, but the tests that follow a search are exact. A length in floats could overflow.
        const double margin = 1e-4 + 1e-6 * (glm::length(DVec3(bounds.min)) + glm::length(DVec3(bounds.max)));
        return tree.insert(
            btDbvtVolume::FromMM(ToBullet(DVec3(bounds.min) - margin), ToBullet(DVec3(bounds.max) + margin)), &item);
    }

    void Remove(Leaf leaf) {
        tree.remove(leaf);
        balancedSize = std::min(balancedSize, tree.m_leaves);
    }

    /// Items that arrive in order make a lopsided tree. This evens it out whenever it has grown by a quarter.
    void Balance() {
        constexpr int LeavesJoinedBottomUp = 4, Slack = 16;
        if (tree.m_leaves <= balancedSize + balancedSize / 4 + Slack)
            return;
        tree.optimizeTopDown(LeavesJoinedBottomUp);
        balancedSize = tree.m_leaves;
    }

    /// Visits the items within `reach` of a path, which `visit` may shorten meanwhile: emptied, it ends the search.
    template <class Visit>
    void Search(const Segment& path, DVec3 reach, const Visit& visit) const {
        if (tree.m_root)
            Search(*tree.m_root, path, reach, visit);
    }

private:
    template <class Visit>
    static void Search(const btDbvtNode& node, const Segment& path, DVec3 reach, const Visit& visit) {
        if (path.Clipped(FromBullet(node.volume.Mins()) - reach, FromBullet(node.volume.Maxs()) + reach).Empty())
            return;
        if (node.isleaf())
            return visit(*static_cast<Item*>(node.data));

        // The nearer side first, since a hit there may rule out the other.
        const btVector3 apart = node.childs[1]->volume.Center() - node.childs[0]->volume.Center();
        const int nearer = apart.dot(ToBullet(path.direction)) < 0;
        Search(*node.childs[nearer], path, reach, visit);
        Search(*node.childs[1 - nearer], path, reach, visit);
    }

    btDbvt tree;
    int balancedSize = 0;
};

}  // namespace plinth::inline engine
