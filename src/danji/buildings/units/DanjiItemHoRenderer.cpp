/*
 * Marks a listed unit with a glow and decides when it is seen, in two separate ways. Filter events
 * and SetEnable switch the whole object through UpdateVisibility, while Do switches only the
 * renderer by height, so neither undoes the other. Create also begins the panels, among which
 * TargetHoPanel picks a facade; End drops the subscriptions.
 */
#include "danji/buildings/units/DanjiItemHoRenderer.h"

#include "danji/buildings/DanjiRoomTypeHelper.h"
#include "danji/buildings/units/DanjiSelectedItemFX.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/ListingFilter.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/core/catalogue/UnitAssets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/Text.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

DanjiItemHoRenderer& DanjiItemHoRenderer::Create(const DanjiServices& services, SceneObject& building,
                                                 const DanjiHoData& data, Listings itemDatas) {
    SceneObject& object = SceneObject::Create(ReplaceAll(data.meta.호, " ", "") + "_item", building);
    auto& mark = object.AddComponent<DanjiItemHoRenderer>();
    mark.Construct(services, data, std::move(itemDatas));
    mark.Begin();
    return mark;
}

void DanjiItemHoRenderer::Begin() {
    // The first listing's own outline is preferred; an empty one falls back to the unit's. The
    // call to at throws if there are no listings.
    const Polygon& listed = ItemDatas().at(0)->Coordinates;
    Object().AddComponent<DanjiSelectedItemFX>(listed.empty() ? Data().Coordinates : listed,
                                               *services->danji.StaticAssets().units->NormalMaterial,
                                               DanjiRoomTypeHelper::ColorOf(Data().meta.룸타입id));
    // DanjiSelectedItemFX adds the renderer in its Construct, so it can only be fetched
    // afterwards.
    meshRenderer = Object().Require<MeshRenderer>();

    UiHelper::State().OnTradeTypeFilterChanged.Add(this, &DanjiItemHoRenderer::OnChangeTranTypes);
    UiHelper::State().OnChangeRoomType.Add(this, &DanjiItemHoRenderer::OnChangeRoomTypes);
    CreateCanvas(PanelKind::Listing, {});
    BeginPanel();
}

void DanjiItemHoRenderer::End() {
    UiHelper::State().OnTradeTypeFilterChanged.RemoveAll(this);
    UiHelper::State().OnChangeRoomType.RemoveAll(this);
    EndPanel();
}

void DanjiItemHoRenderer::Do(DanjiCameraState state) {
    if (!meshRenderer || state != DanjiCameraState::DanjiView)
        return;
    const Bounds view = services->camera->GetViewBounds();
    const float height = Center().y, reach = view.Extents().y;
    // With the view centred at height 50 and reaching 20, a mark strictly between 30 and 70 is
    // drawn; while the camera changes state it is drawn at any height.
    meshRenderer->SetEnabled((height > view.Center().y - reach && height < view.Center().y + reach) ||
                             services->camera->IsStateChanging());
}

void DanjiItemHoRenderer::SetEnable(bool value) {
    enable = value;
    UpdateVisibility();
}

void DanjiItemHoRenderer::HoldFXMax(bool hold) {
    Object().Require<DanjiSelectedItemFX>().HoldFXMax(hold);
}

const DanjiHoPanel* DanjiItemHoRenderer::TargetHoPanel() const {
    const auto panels = HoPanels();
    const Vec3 eye = services->camera->Position();
    // The first facing panel in list order is taken; unlike in DanjiHoRenderer, nothing is ranked
    // or tested for cover.
    const auto facing =
        std::ranges::find_if(panels, [&](const DanjiHoPanel& panel) { return panel.Faces(eye - panel.Position); });
    return facing == panels.end() ? nullptr : &*facing;
}

void DanjiItemHoRenderer::OnChangeRoomTypes(std::span<const RoomTypeData> filters) {
    // One tradable listing of a chosen room type is enough; an empty list of room types hides the
    // mark.
    enableByRoomType = std::ranges::any_of(ItemDatas(), [&](const ItemData* item) {
        return item->IsTradable() && std::ranges::count(filters, item->danjiRoomTypeId, &RoomTypeData::roomTypeId) > 0;
    });
    UpdateVisibility();
}

void DanjiItemHoRenderer::OnChangeTranTypes(const std::string&, std::span<const std::string> filters, bool) {
    enableByTranType = std::ranges::any_of(
        ItemDatas(), [&](const ItemData* item) { return item->IsTradable() && HasTradeType(*item, filters); });
    UpdateVisibility();
}

void DanjiItemHoRenderer::UpdateVisibility() {
    // Each flag is kept by itself, so a change of one filter can't bring back a mark that another
    // still hides.
    Object().SetActive(enable && enableByRoomType && enableByTranType);
}

}  // namespace plinth::danji
