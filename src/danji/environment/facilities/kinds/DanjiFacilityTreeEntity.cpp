/*
 * Puts the materials of a season on every level of detail and on the see-through model, which has
 * its own set.
 */
#include "danji/environment/facilities/kinds/DanjiFacilityTreeEntity.h"

#include "engine/assets/Fields.h"

namespace plinth::danji {
namespace {

// Leaves and twigs exclude each other: with leaves the list is bark, leaves, null, and without
// them it is bark, null, bark.
void Dress(Renderer& renderer, const MaterialPtr& bark, const MaterialPtr& leaves) {
    renderer.materials = {bark, leaves, leaves ? nullptr : bark};
}

}  // namespace

void DanjiFacilityTreeEntity::ChangeSeason(Seasons season) {
    for (const LodGroup::Level& level : lodGroup->levels) {
        for (const Ref<Renderer>& renderer : level.renderers)
            Dress(*renderer, barkMaterial, treeMaterials.at(std::size_t(season)));
    }
    Dress(*ditherRenderer, ditherbarkMaterial, ditherTreeMaterials.at(std::size_t(season)));
}

void DanjiFacilityTreeEntity::Describe(Fields& fields) {
    fields("lodGroup", lodGroup);
    fields("ditherRenderer", ditherRenderer);
    fields("barkMaterial", barkMaterial);
    fields("ditherbarkMaterial", ditherbarkMaterial);
    fields("treeMaterials", treeMaterials);
    fields("ditherTreeMaterials", ditherTreeMaterials);
}

}  // namespace plinth::danji
