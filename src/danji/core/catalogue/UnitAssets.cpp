/*
 * Binds the materials for a unit's glow and for its shell in each state to their catalogue names.
 */
#include "danji/core/catalogue/UnitAssets.h"

#include "engine/assets/Fields.h"

namespace plinth::danji {

void UnitAssets::Describe(Fields& fields) {
    fields("NormalMaterial", NormalMaterial);
    fields("NormalHoMaterial", NormalHoMaterial);
    fields("SelectedHoMaterial", SelectedHoMaterial);
    fields("CheckedHoMaterial", CheckedHoMaterial);
}

}  // namespace plinth::danji
