#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace plinth::inline data {
struct ItemData;
}

namespace plinth::danji {

class DanjiDongRenderer;
class DanjiHoRenderer;

/// What the parts of the scene ask of the selection, which stands above them: what is selected, and the selecting of a
/// building or listing that was tapped.
class IDanjiSelection {
public:
    virtual const Ref<DanjiDongRenderer>& SelectedDong() const = 0;
    virtual const Ref<DanjiHoRenderer>& SelectedHo() const = 0;
    /// The listing through which the unit was selected; null when the unit itself was tapped.
    virtual const ItemData* SelectedItem() const = 0;

    /// From the complex view, flies to a building. `focus` is the point that was tapped; by default its centre.
    virtual void SelectDanjiDongRenderer(DanjiDongRenderer& target, std::optional<Vec3> focus = {}) = 0;
    /// Flies into the unit of a listing, by way of the building view if need be.
    virtual void SelectHoByItem(DanjiDongRenderer& building, const ItemData& listing) = 0;

protected:
    ~IDanjiSelection() = default;
};

}  // namespace plinth::danji
