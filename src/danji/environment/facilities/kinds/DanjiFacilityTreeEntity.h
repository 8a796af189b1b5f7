#pragma once

#include "danji/core/Seasons.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"

namespace plinth::danji {

/// One plant: a model in several levels of detail, and a see-through one for the building view. Its meshes have three
/// sub-meshes: the trunk, the leaves, and the twigs that show in a season without leaves.
class DanjiFacilityTreeEntity : public Component {
public:
    void ChangeSeason(Seasons season);
    /// The most detailed one.
    Renderer& FirstRenderer() const { return *lodGroup->levels.at(0).renderers.at(0); }

    void Describe(Fields& fields) override;

    Ref<LodGroup> lodGroup;
    Ref<Renderer> ditherRenderer;

private:
    MaterialPtr barkMaterial, ditherbarkMaterial;
    /// Of the leaves, by season; null while it is bare.
    std::array<MaterialPtr, SeasonCount> treeMaterials, ditherTreeMaterials;
};

}  // namespace plinth::danji
