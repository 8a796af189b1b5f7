#pragma once

#include "danji/buildings/tags/DanjiDongItemTagCenter.h"
#include "danji/buildings/units/IHoRenderer.h"
#include "danji/core/DanjiCameraState.h"

namespace plinth::inline data {
struct DanjiDongHoData;
}

namespace plinth::danji {

/// The units of a building, and the marks and tags of its listings. Marks are there from the start, since the complex
/// view shows them; units only once the building is looked at closely.
class DongUnits : public Tracked {
public:
    DongUnits(const DanjiServices& services, DanjiDongRenderer& building, const DanjiDongHoData& data);

    void Do(DanjiCameraState state);
    void End();

    void LoadHos();
    const std::vector<Ref<DanjiHoRenderer>>& Hos() const { return hos; }
    std::vector<Ref<SceneObject>> GetHoModels() const;
    void UpdateHoColors();

    void Select();
    void SelectHos();
    void Unselect();
    /// Takes the units out of the scene until the next `Select`.
    void Deactivate();

    void CreateSelectedHoRenderer(const DanjiHoRenderer& ho);
    void RemoveSelectedHoRenderer();

    void UpdateItems();
    void ShowItems(bool enable);
    void ShowItemSaleTypeTags(bool enable);
    void ActiveItems(bool enable);
    void ItemFXHold(std::string_view hoNumber, bool hold);

private:
    void LoadItemHos();

    const DanjiServices& services;
    Ref<SceneObject> building;
    const DanjiDongHoData& data;

    /// By unit id.
    OrderedMap<int, Listings> listings;
    std::vector<Ref<DanjiHoRenderer>> hos;
    std::vector<Ref<DanjiItemHoRenderer>> itemHos;
    Ref<SceneObject> highlight;
    DanjiDongItemTagCenter tags;
};

}  // namespace plinth::danji
