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
            Search(*tree.m_root, Probe(path, reach), visit);
    }

private:
    /// Tests boxes against a path whose end may come nearer meanwhile. It multiplies by the inverse of the direction
    /// where `Segment::Clipped` divides: that rounds differently, but far within the margin of the boxes.
    class Probe {
    public:
        Probe(const Segment& path, DVec3 reach) : path(path), reach(reach) {
            for (int i = 0; i < 3; ++i)
                inverse[i] = path.direction[i] != 0 ? 1 / path.direction[i] : 0;
        }

        bool Crosses(const btDbvtVolume& volume) const {
            const DVec3 min = FromBullet(volume.Mins()) - reach, max = FromBullet(volume.Maxs()) + reach;
            double start = path.start, end = path.end;
            for (int i = 0; i < 3; ++i) {
                if (inverse[i] != 0) {
                    const double toMin = (min[i] - path.origin[i]) * inverse[i];
                    const double toMax = (max[i] - path.origin[i]) * inverse[i];
                    start = std::max(start, std::min(toMin, toMax));
                    end = std::min(end, std::max(toMin, toMax));
                } else if (path.origin[i] < min[i] || path.origin[i] > max[i]) {
                    return false;
                }
            }
            return start <= end;
        }

        const Segment& path;

    private:
        DVec3 reach, inverse;
    };

    template <class Visit>
    static void Search(const btDbvtNode& node, const Probe& probe, const Visit& visit) {
        if (!probe.Crosses(node.volume))
            return;
        if (node.isleaf())
            return visit(*static_cast<Item*>(node.data));

        // The nearer side first, since a hit there may rule out the other.
        const btVector3 apart = node.childs[1]->volume.Center() - node.childs[0]->volume.Center();
        const int nearer = apart.dot(ToBullet(probe.path.direction)) < 0;
        Search(*node.childs[nearer], probe, visit);
        Search(*node.childs[1 - nearer], probe, visit);
    }

    btDbvt tree;
    int balancedSize = 0;
};

}  // namespace plinth::inline engine
