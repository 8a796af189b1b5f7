#pragma once

#include "danji/environment/facilities/DanjiFacility.h"

namespace plinth::danji {

class DanjiFacilityTreeEntity;

/// A plant at each point of the record, of a variant drawn by its odds and turned and sized at random.
class DanjiFacilityTree : public DanjiFacility {
public:
    /// The variants must outlive `Initialize`.
    void Construct(const PlantTemplates& plants) { variants = &plants; }

    void ChangeSeaseon(Seasons season);

    /// Shows the see-through models.
    void UpdateTreesInDongView();
    /// Hides the plants that reach into the selected unit.
    void UpdateTreesInWindowView(const std::optional<Bounds>& selectedHoBound);
    void UpdateTreesInNormalView() { UpdateTreesInWindowView({}); }

private:
    void Build(const FacilityContext& context) override;
    void Plant(SceneObject& variant, Vec3 point, const FacilityContext& context);

    const PlantTemplates* variants = nullptr;
    std::vector<Ref<DanjiFacilityTreeEntity>> entities;
};

}  // namespace plinth::danji
