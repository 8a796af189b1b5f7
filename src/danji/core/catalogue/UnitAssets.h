#pragma once

#include "engine/render/Material.h"

namespace plinth::inline engine {
class Fields;
}

namespace plinth::danji {

/// The catalogue's materials for units.
struct UnitAssets {
    void Describe(Fields& fields);

    /// The glow of listed units and of the selected one.
    MaterialPtr NormalMaterial;
    /// A unit's own shell.
    MaterialPtr NormalHoMaterial, SelectedHoMaterial, CheckedHoMaterial;
};

}  // namespace plinth::danji
