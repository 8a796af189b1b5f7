#pragma once

#include "danji/buildings/units/DanjiHoPanel.h"
#include "danji/core/DanjiServices.h"
#include "data/records/DanjiHoData.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

#include <vector>

namespace plinth::inline engine {
class MeshRenderer;
}
namespace plinth::inline data {
struct ItemData;
}

namespace plinth::danji {

/// Listings, which point into the loaded complex.
using Listings = std::vector<const ItemData*>;

/// Base of a unit and of the mark of a listed unit: a shell in its building, with a panel on each free facade.
class IHoRenderer : public Component {
public:
    const DanjiServices& Services() const { return *services; }
    const DanjiHoData& Data() const { return *data; }
    const Listings& ItemDatas() const { return itemDatas; }

    /// Also while it is hidden.
    Bounds WorldBounds() const;
    Vec3 Center() const { return WorldBounds().Center(); }

    /// Empty unless they have been begun, and for the few frames that it takes to find the facades.
    std::span<const DanjiHoPanel> HoPanels() const;
    /// The one that tags point at; null when there is none.
    virtual const DanjiHoPanel* TargetHoPanel() const = 0;

protected:
    void Construct(const DanjiServices& services, const DanjiHoData& data, Listings itemDatas);
    /// Starts the search for the facades of `meshRenderer`, which are expected to look along the turned axes.
    void CreateCanvas(PanelKind kind, Quat rotation);
    void OnDestroy() override { search.StopAll(); }

    const DanjiServices* services = nullptr;
    Ref<MeshRenderer> meshRenderer;
    bool panelsBegun = false;

private:
    Task<> FindFacades(PanelKind kind, Quat rotation);
    bool IsClear(Vec3 point, Vec3 direction) const;

    const DanjiHoData* data = nullptr;
    Listings itemDatas;
    std::vector<DanjiHoPanel> panels;
    TaskScope search;  // Unlike a routine, it goes on while the object is inactive.
};

}  // namespace plinth::danji
