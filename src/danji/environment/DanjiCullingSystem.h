#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/math/Vector.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"
#include "framework/util/DanjiLayer.h"

#include <span>

namespace plinth::inline engine {
class LodGroup;
class Renderer;
}  // namespace plinth::inline engine

namespace plinth::danji {

struct DanjiServices;

/// When a registered renderer is hidden. Distances are measured along the ground.
struct CullingRule {
    /// It is left as it is in the building view.
    bool dongViewIgnore = false;
    float visibleDistance = 10000;
    /// This close, it shows even from behind a building.
    float forceVisibleDistance = 0;
};

/// Hides the renderers, and coarsens the trees, whose tops are behind a building; a batch of each in every frame. In
/// its first passes it also stops the shadows of those that stand in a building's shadow. Destroyed entries are
/// skipped.
class DanjiCullingSystem : public Tracked {
public:
    /// How the scene is being looked at.
    struct Sight {
        DanjiCameraState state;
        Vec3 position;
        Vec3 forward;
        float fieldOfView = 60;
        bool showsTrees = true;
    };

    static constexpr LayerMask ShadowCasters = LayerMask::Of(DanjiLayer::DanjiDong, DanjiLayer::DanjiHo,
                                                             DanjiLayer::AreaBuilding, DanjiLayer::BasementBuilding);
    /// The fixed sun that shadows are tested with: in the south, 30 degrees up.
    static Vec3 ToSun() { return Normalized(Vec3(0, 1, -1.7320508f)); }

    /// Both do nothing when a handle is empty. What is registered is taken not to move.
    void AddRenderer(const Ref<Renderer>& renderer, CullingRule rule);
    void AddTree(const Ref<LodGroup>& lodGroup, const Ref<Renderer>& renderer);

    /// Each frame, with the scene's camera.
    void Tick(const DanjiServices& services);
    void UpdateCulling(const Sight& sight);

    /// The trees that the last complete pass of the window view found in sight.
    std::span<const Vec3> VisibleTreePositions() const { return visibleTrees; }

private:
    struct Culled {
        Ref<Renderer> renderer;
        Vec3 top;
        CullingRule rule;
    };

    struct Tree {
        Ref<LodGroup> lodGroup;
        Vec3 top;
    };

    /// A list that is walked a batch at a time, over and over.
    template <class Entry>
    struct Batches {
        std::span<const Entry> Current() const {
            return std::span(all).subspan(next, std::min(size, all.size() - next));
        }

        /// True when this completes a pass.
        bool Advance() {
            if (all.empty() || (next += size) < all.size())
                return false;
            next = 0;
            ++passes;
            return true;
        }

        std::size_t size;
        std::vector<Entry> all;
        std::size_t next = 0;
        std::int64_t passes = 0;
    };

    void CullRenderers(const Sight& sight);
    void CullTrees(const Sight& sight);
    void CullShadows();

    Batches<Culled> renderers{.size = 200};
    Batches<Tree> trees{.size = 400};
    std::vector<Vec3> visibleTrees, visibleInThisPass;
    bool wasInDongView = false;
};

}  // namespace plinth::danji
