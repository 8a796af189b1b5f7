/*
 * Sorts out the listings that belong to one building and manages its units, listing marks and tags
 * around them. The constructor groups the listings by unit and makes the marks at once; LoadHos
 * adds the units later, on demand. From then on Do updates both groups, and selecting the building
 * swaps the marks' panels for the units. Before LoadHos the unit list is empty, so the loops over
 * it simply do nothing. End empties both lists and clears the tags.
 */
#include "danji/buildings/DongUnits.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/DanjiItemHoRenderer.h"
#include "danji/buildings/units/DanjiSelectedHoRenderer.h"
#include "danji/core/LoadedDanji.h"
#include "data/loading/DanjiHoModelingMeta.h"
#include "data/records/Danji.h"
#include "engine/scene/SceneObject.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

DongUnits::DongUnits(const DanjiServices& services, DanjiDongRenderer& dong, const DanjiDongHoData& data)
    : services(services), building(dong.Object()), data(data), tags(services, dong, services.buildings->ItemTagRoot()) {
    for (const ItemData& item : services.danji.Complex().Items) {
        // Stores pointers into the complex's listings, so those records must stay where they are
        // while this object uses them.
        if (item.areaBuildingId == dong.Id())
            listings[item.areaHoId].push_back(&item);
    }
    LoadItemHos();

    // A change of the room type filter recolours the units; the list it passes is not used here.
    UiHelper::State().OnChangeRoomType.Add(this, [this](std::span<const RoomTypeData>) { UpdateHoColors(); });
}

void DongUnits::LoadItemHos() {
    const std::vector<DanjiHoData>& units = data.building.hos;
    for (const auto& [hoId, items] : listings) {
        const auto unit = std::ranges::find(units, hoId, [](const DanjiHoData& ho) { return ho.meta.ho_id; });
        // A listing whose unit id is not in the building's data gets no mark.
        if (unit != units.end())
            itemHos.emplace_back(DanjiItemHoRenderer::Create(services, *building, *unit, items));
    }
}

void DongUnits::LoadHos() {
    // Repeated calls keep the existing units; after End the list is empty and they can be built
    // again.
    if (!hos.empty())
        return;

    const PlacementIndex placements(data.transforms);
    for (const DanjiHoData* unit : data.building.Sort()) {
        const Listings* items = listings.Find(unit->meta.ho_id);
        // A unit without listings is handed an empty list, not a null.
        hos.emplace_back(DanjiHoRenderer::Create(services, *building, *unit, items ? *items : Listings(),
                                                 placements.Find(unit->meta)));
    }
    for (const DanjiHoData& unit : data.building.hos) {
        // Units without a number come last and get neither listings nor a placement.
        if (unit.meta.호.empty())
            hos.emplace_back(DanjiHoRenderer::Create(services, *building, unit, {}, {}));
    }
    ActiveItems(true);
}

void DongUnits::Do(DanjiCameraState state) {
    std::vector<DanjiHoRenderer*> facing;
    for (const auto& ho : hos)
        ho->Do(state, facing);
    // The units share one list during their updates, so the panels are settled once, after the
    // last unit has had its turn.
    DanjiHoRenderer::ShowFacingPanels(facing);
    for (const auto& mark : itemHos)
        if (mark->Object().IsLive())
            mark->Do(state);
}

void DongUnits::End() {
    for (const auto& ho : std::exchange(hos, {}))
        ho->End();
    for (const auto& mark : std::exchange(itemHos, {}))
        mark->End();
    tags.Clear();
}

std::vector<Ref<SceneObject>> DongUnits::GetHoModels() const {
    std::vector<Ref<SceneObject>> models;
    for (const auto& ho : hos) {
        // Inactive children count too, so models are found even while their units are switched
        // off.
        for (const auto& meta : ho->Object().GetComponentsInChildren<DanjiHoModelingMeta>(Inactive::Include))
            models.emplace_back(meta->Object());
    }
    return models;
}

void DongUnits::UpdateHoColors() {
    for (const auto& ho : hos) {
        if (!ho->IsEmpty())
            ho->UpdateHoColor();
    }
}

void DongUnits::Select() {
    for (const auto& ho : hos) {
        // The units' objects become active again, which undoes Deactivate, but their display
        // starts switched off.
        ho->Show(false);
        ho->Object().SetActive(true);
    }
    for (const auto& mark : itemHos)
        mark->EndPanel();
}

void DongUnits::SelectHos() {
    for (const auto& ho : hos)
        ho->OnSelectDong();
}

void DongUnits::Unselect() {
    for (const auto& ho : hos) {
        ho->OnUnselectDong();
        ho->Show(false);
    }
    // Gives the marks back the panels that Select ended.
    for (const auto& mark : itemHos)
        mark->BeginPanel();
    ShowItems(false);
}

void DongUnits::Deactivate() {
    for (const auto& ho : hos)
        ho->Object().SetActive(false);
}

void DongUnits::CreateSelectedHoRenderer(const DanjiHoRenderer& ho) {
    // Removing the earlier highlight first keeps it to one at a time.
    RemoveSelectedHoRenderer();
    highlight = DanjiSelectedHoRenderer::Create(services, *building, ho.Data().Coordinates).Object();
}

void DongUnits::RemoveSelectedHoRenderer() {
    Destroy(std::exchange(highlight, {}));
}

void DongUnits::UpdateItems() {
    // Passes on the listings of the whole complex, not just those grouped for this building.
    tags.UpdateItems(services.danji.Complex().Items);
}

void DongUnits::ShowItems(bool enable) {
    tags.ShowItems(enable);
    tags.SetHoPanel(hos);
}

void DongUnits::ShowItemSaleTypeTags(bool enable) {
    tags.ShowItemSaleTypeTags(enable);
    tags.SetItemHoPanel(itemHos);
}

void DongUnits::ActiveItems(bool enable) {
    for (const auto& mark : itemHos)
        mark->SetEnable(enable);
}

void DongUnits::ItemFXHold(std::string_view hoNumber, bool hold) {
    // For number 101 this looks for 101호_item, so it must match the name the marks' objects carry.
    const std::string name = fmt::format("{}호_item", hoNumber);
    for (const auto& mark : itemHos) {
        if (mark->Object().Name() == name) {
            // The mark is enabled even when the hold is being released.
            mark->SetEnable(true);
            mark->HoldFXMax(hold);
        }
    }
}

}  // namespace plinth::danji
