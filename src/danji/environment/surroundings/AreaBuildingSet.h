#pragma once

#include "danji/environment/surroundings/AreaGeometry.h"
#include "engine/render/MeshRenderer.h"

namespace plinth::inline engine {
class MeshCollider;
}

namespace plinth::danji {

/// The buildings next to the complex, which cast shadows, stop rays and get out of the camera's way.
class AreaBuildingSet {
public:
    /// A neighbouring complex, and the object that holds its buildings.
    struct Neighbour {
        const AroundDanjiData* data;
        BuildingId firstBuilding;
        Ref<MeshRenderer> renderer;
    };

    /// Builds on the layer `Land`. `arounds` must outlive it.
    AreaBuildingSet(SceneObject& parent, const DanjiAroundData& arounds, MaterialPtr material);
    AreaBuildingSet(const AreaBuildingSet&) = delete;
    ~AreaBuildingSet();

    /// Those of which any building is there, in the order of the reply.
    const std::vector<Neighbour>& Neighbours() const { return neighbours; }

    /// Hides what reaches into `box` and shows again what no longer does. What others have hidden is left alone.
    void Cull(const std::optional<Bounds>& box);

private:
    struct Building {
        Ref<MeshRenderer> renderer;
        Ref<MeshCollider> collider;
        Bounds bounds;
        bool culled = false;
    };

    MeshRenderer& Add(BuildingGroup group);

    Ref<SceneObject> root;
    MaterialPtr material;
    std::vector<Building> buildings;
    std::vector<Neighbour> neighbours;
};

}  // namespace plinth::danji
