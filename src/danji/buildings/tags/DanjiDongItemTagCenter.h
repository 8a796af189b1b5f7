#pragma once

#include "danji/buildings/units/IHoRenderer.h"
#include "engine/util/OrderedMap.h"

namespace plinth::danji {

class DanjiDongRenderer;
class DanjiHoRenderer;
class DanjiItemHoRenderer;
class ItemInfoTag;
class ItemSaleTypeTag;

/// The tags of one building: a card for each listing and, on request, a list of trade types for each listed unit.
/// They are made when first asked for, and follow the filters.
class DanjiDongItemTagCenter : public Tracked {
public:
    /// The tags go under `root`, which lies on an overlay canvas.
    DanjiDongItemTagCenter(const DanjiServices& services, DanjiDongRenderer& owner, SceneObject& root);

    /// Takes those of the complex's listings that belong to the building. One that it has already is skipped.
    void UpdateItems(std::span<const ItemData> items);

    void ShowItems(bool enable);
    /// Tells the cards which units to point at. Pass all: their panels need not be there yet.
    void SetHoPanel(std::span<const Ref<DanjiHoRenderer>> hoRenderers);

    void ShowItemSaleTypeTags(bool enable);
    void SetItemHoPanel(std::span<const Ref<DanjiItemHoRenderer>> itemHoRenderers);

    /// Destroys the tags and forgets the listings.
    void Clear();

private:
    /// The listings of one unit, with their tags once these are made.
    struct DanjiHoItemTag {
        const DanjiHoData* unit = nullptr;
        Listings items;
        std::vector<Ref<ItemInfoTag>> tags;
        Ref<ItemSaleTypeTag> saleTypeTag;
    };

    void GenerateTags(DanjiHoItemTag& group);
    void OnTradeTypeFilterChanged(const std::string& text, std::span<const std::string> values, bool isOnlyTradable);
    void ApplyFilters();

    const DanjiServices& services;
    Ref<DanjiDongRenderer> owner;
    Ref<SceneObject> root;
    /// By unit id.
    OrderedMap<int, DanjiHoItemTag> groups;
    std::vector<std::string> tradeTypes;
    bool onlyTradable = false;
};

}  // namespace plinth::danji
