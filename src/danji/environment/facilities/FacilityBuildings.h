#pragma once

#include "danji/environment/facilities/DanjiFacility.h"

namespace plinth::danji {

class DanjiFacilityTagSystem;

/// The buildings of a complex that hold no flats, each on those of a lower order.
class FacilityBuildings {
public:
    FacilityBuildings(SceneObject& ground, std::span<const DanjiFacilityData> records, const FacilityContext& context,
                      DanjiFacilityTagSystem& tags);
    ~FacilityBuildings() { Destroy(root); }

    /// Once roads and grass have been painted onto the decks, gets out of the paint's way.
    void SinkUnderDecals();

    /// Hides those that are nearer to the camera than the selected building. Decks stay.
    void HideInFrontOf(const Bounds& dong, const SceneObject& camera);
    void ShowAll();

private:
    Ref<SceneObject> root;
    std::vector<Ref<MeshRenderer>> deckTops;
    /// Every part of the buildings that are not decks.
    std::vector<Ref<MeshRenderer>> areaBuildings;
};

}  // namespace plinth::danji
