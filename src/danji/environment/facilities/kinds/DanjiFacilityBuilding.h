#pragma once

#include "danji/core/GroundQueries.h"
#include "danji/environment/facilities/DanjiFacility.h"

namespace plinth::danji {

/// A shop, day nursery, deck or the like. The foot of its walls follows the land, or the deck of a lower order that it
/// stands on, while its top is level.
class DanjiFacilityBuilding : public DanjiFacility, public IStackedBuilding {
public:
    int ZOrder() const override { return Meta().zOrder; }
    std::optional<Vec3> TagPosition() const override;

    /// Of its flat top; empty when the record has no walls.
    const Ref<MeshRenderer>& TopRenderer() const { return top; }

private:
    void Build(const FacilityContext& context) override;
    MeshRenderer& AddPart(std::string name, MeshPtr mesh, const MaterialPtr& material, float lift = 0);

    Ref<MeshRenderer> walls, top;
};

}  // namespace plinth::danji
