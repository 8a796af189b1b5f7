/*
 * Assembles one building from its data and passes most calls on to the parts that draw it, label
 * it and hold its units. `Construct` has to run before nearly everything else, because `parts` is
 * null until then, and `LoadHos` fills in the units later. Afterwards the building is steered from
 * two sides, by selection calls and by camera messages. They meet in the flags `selected` and
 * `overlap` and in `lastCameraState`, which `Do` and the message handlers read to decide what is
 * shown.
 */
#include "danji/buildings/DanjiDongRenderer.h"

#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/DongFixtures.h"
#include "danji/buildings/DongTint.h"
#include "danji/buildings/DongUnits.h"
#include "danji/buildings/DongViewModel.h"
#include "danji/buildings/UnitPrices.h"
#include "danji/buildings/labels/DongLabels.h"
#include "danji/buildings/labels/DongTitle.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/Messages.h"
#include "danji/core/catalogue/BuildingAssets.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/interior/LevelPlacement.h"
#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/loading/DanjiFetcherResult.h"
#include "data/loading/DanjiHoModelingMeta.h"
#include "engine/physics/Collider.h"
#include "engine/sky/Sky.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "framework/util/DanjiLayer.h"
#include "framework/util/Text.h"

namespace plinth::danji {

using enum DanjiCameraState;

namespace {

/// The window points of a room type's interior, over all its levels: of the ground plans where the complex has those,
/// else of the metas of the models in its bundles.
std::vector<WindowPoint> InteriorWindows(const DanjiServices& services, const DanjiBuildingData& building,
                                         int roomTypeId) {
    std::vector<WindowPoint> points;
    const auto add = [&](std::span<const WindowPoint> more) { points.insert(points.end(), more.begin(), more.end()); };
    const LoadedDanji& danji = services.danji;
    if (danji.Complex().Data.UsesGroundPlans()) {
        const auto& plans = danji.Loaded().HoModelData;
        if (const auto found = plans.find(roomTypeId); found != plans.end())
            for (const DanjiHoModelData& level : found->second)
                add(level.WindowPoints);
        // A complex with ground plans never falls back on the bundles: a room type missing from
        // the plans simply has no window points.
        return points;
    }

    // The highest level count among the units of this type decides how many models are asked for.
    // Units with 1 and 2 levels give 2, and a type that no unit has still gives 1.
    int levels = 1;
    for (const DanjiHoData& ho : building.hos)
        if (ho.meta.룸타입id == roomTypeId)
            levels = std::max(levels, LevelCount(ho.meta));
    for (const Ref<SceneObject>& model : services.bundles.GetRoomTypeModels(danji.DanjiId(), roomTypeId, levels))
        if (const auto* meta = model->TryGet<DanjiHoModelingMeta>())
            add(meta->WindowPoints);
    return points;
}

}  // namespace

// While this is being constructed the building's own `parts` is still null. The labels and units
// receive the building here, but must not yet call those of its methods that go through `parts`.
// `unitData` has to be set beforehand, as it is dereferenced for the units.
struct DanjiDongRenderer::Parts {
    Parts(const DanjiServices& services, DanjiDongRenderer& building, const Facade& facade, bool isDongBottomColor,
          const BuildingAssets& assets)
        : tint(building.Object(), facade, assets),
          model(building.Object(), facade, isDongBottomColor, assets),
          fixtures(building.Object(), facade, assets),
          labels(services, building, facade),
          units(services, building, *building.unitData) {}

    DongTint tint;
    DongViewModel model;
    DongFixtures fixtures;
    DongLabels labels;
    DongUnits units;
    Ref<MeshCollider> collider;
};

// Both are defined here because `Parts` is complete only in this file, and the `unique_ptr` needs
// that to destroy it.
DanjiDongRenderer::DanjiDongRenderer() = default;
DanjiDongRenderer::~DanjiDongRenderer() = default;

void DanjiDongRenderer::Construct(const DanjiServices& sceneServices, const DanjiDongData& dong,
                                  const DanjiDongHoData& units, bool isDongBottomColor) {
    // Only addresses are kept, so the services and both records must outlive the building.
    services = &sceneServices;
    dongData = &dong;
    unitData = &units;
    Object().SetName(Number());
    Object().SetLayer(DanjiLayer::DanjiDong);

    bottomHeight = BottomHeightOf(units.building);
    // `FitToLand` reads these points, so they have to be filled before it is called.
    boundPoints = BoundPointsOf(units.building, dong.meta.지면높이);
    FitToLand();

    const BuildingAssets& assets = *services->danji.StaticAssets().buildings;
    const auto windows = [&](int roomTypeId) { return InteriorWindows(*services, units.building, roomTypeId); };
    parts = std::make_unique<Parts>(*services, *this, BuildFacade(dong, units, windows), isDongBottomColor, assets);
    if (dong.roofTops && Service<PlinthQualitySetting>().DongRoofTop)
        parts->fixtures.AddRoofTops(*dong.roofTops, assets);
    parts->collider = Object().AddComponent<MeshCollider>(parts->fixtures.SolidShape());

    // Subscribed last, since the handlers use `parts` and would fail on a building that is half
    // made.
    Dispatcher::Get<MessageChangeCameraBeginState>().Add(this, &DanjiDongRenderer::OnChangeCameraBeginState);
    Dispatcher::Get<MessageChangeCameraState>().Add(this, &DanjiDongRenderer::OnChangeCameraState);
    Dispatcher::Get<MessagePrepareDongViewToWindowView>().Add(this, &DanjiDongRenderer::OnPrepareDongViewToWindowView);
}

void DanjiDongRenderer::FitToLand() {
    // The building stands on the highest land point found for its outline: heights of 3, 5.5 and 4
    // put it at 5.5. Without any land points it keeps its height, and its x and z never change
    // here.
    const std::vector<Vec3> land = GetLandPoints(boundPoints);
    if (!land.empty())
        Object().SetPosition(WithY(Object().Position(), Bounds::Of(land).max.y));
}

void DanjiDongRenderer::Do() {
    parts->model.SetNight(services->sky->IsNight());
    // The units go by the view in which the camera last rested, while the roof tops below follow
    // the camera's present state, even during a move.
    parts->units.Do(lastCameraState);

    const DanjiCameraState state = services->camera->GetState();
    // For the selected building the view alone decides and `overlap` is not consulted; for the
    // others only `overlap` counts.
    parts->fixtures.ShowRoofTops(selected ? state == DongView || state == DanjiView : !overlap);
}

void DanjiDongRenderer::LastDo() {
    parts->labels.LastDo();
}

void DanjiDongRenderer::End() {
    parts->units.End();
}

std::string DanjiDongRenderer::Number() const {
    return ReplaceAll(dongData->meta.동, "동", "");
}

int DanjiDongRenderer::GetHoCountByRoomTypes(std::span<const int> roomTypeIds) const {
    // Each unit counts once. Ids 3 and 7 against units of types 3, 3 and 5 give 2, and an empty
    // list gives 0.
    return int(std::ranges::count_if(BuildingData().hos, [&](const DanjiHoData& ho) {
        return std::ranges::find(roomTypeIds, ho.meta.룸타입id) != roomTypeIds.end();
    }));
}

Bounds DanjiDongRenderer::WorldBounds() const {
    return parts->tint.WorldBounds();
}

float DanjiDongRenderer::GroundHeight() const {
    // With the object at 5.5, a 지면높이 of 2 and a lowest unit at 3, this is 10.5.
    return Object().LocalPosition().y + dongData->meta.지면높이 + bottomHeight;
}

const Mesh& DanjiDongRenderer::FacadeMesh() const {
    return *parts->tint.Shell();
}

DongLabels& DanjiDongRenderer::Labels() const {
    return parts->labels;
}

void DanjiDongRenderer::Select() {
    selected = true;
    SetHighlighted(true);
    parts->units.Select();
}

// `selected` stays true here. It is cleared in `OnChangeCameraBeginState` when the camera sets out
// from `DongView` to `DanjiView`, so `IsSelected` can still be true after this call.
void DanjiDongRenderer::Unselect() {
    SetHighlighted(false);
    parts->units.Unselect();
    parts->tint.SetVisible(true);
}

void DanjiDongRenderer::SetHighlighted(bool highlighted) {
    // The units' layer is drawn in front of the dimmed scene, and taps have to reach the units.
    const DanjiLayer layer = highlighted ? DanjiLayer::DanjiHo : DanjiLayer::DanjiDong;
    Object().SetLayer(layer);
    parts->model.Object().SetLayer(layer);
    parts->fixtures.SetHighlighted(highlighted);
    // The collider of the whole building would catch rays meant for its units, so it is off while
    // highlighted, and the hull is switched the opposite way.
    SetColliderEnabled(!highlighted);
    SetHullActive(highlighted);
}

void DanjiDongRenderer::SetOverlap(bool value) {
    // Repeating the present value does nothing, so it cannot override a visibility that another
    // call has set since.
    if (std::exchange(overlap, value) == value)
        return;

    SetColliderEnabled(!overlap);
    ShowModel(!overlap);
    parts->fixtures.ShowSkirt(!overlap);
    // `Do` sets this again from the same flag for a building that is not selected.
    parts->fixtures.ShowRoofTops(!overlap);
}

void DanjiDongRenderer::SelectDongEnableOutlineMesh(bool isSelectedDong) {
    parts->fixtures.ShowOutline(false);
    parts->fixtures.ShowShadow(!isSelectedDong);
}

void DanjiDongRenderer::UnSelectDongEnableOutlineMesh() {
    parts->fixtures.ShowOutline(true);
    parts->fixtures.ShowShadow(true);
}

void DanjiDongRenderer::GenerateHullMesh() {
    // Needs a constructed building, as its bounds come from the tint. For one 60 high, the last
    // argument is 120.
    parts->fixtures.AddHull(outlineHull, bottomHeight, 2 * WorldBounds().Size().y);
}

void DanjiDongRenderer::SetHullActive(bool active) {
    parts->fixtures.SetHullActive(active);
}

void DanjiDongRenderer::SetColliderEnabled(bool enabled) {
    parts->collider->SetEnabled(enabled);
}

void DanjiDongRenderer::EnableRoomTypeState(std::span<const RoomTypeData> enabled) {
    const bool any = parts->tint.ShowRoomTypes(
        [&](int id) { return std::ranges::find(enabled, id, &RoomTypeData::roomTypeId) != enabled.end(); });

    // The tint has changed in any view by now; what else follows depends on where the camera
    // rests. The complex shows labels and so needs to know whether any type matched, while the
    // building view recolours its units. Other views need neither.
    if (lastCameraState == DanjiView)
        parts->labels.FollowRoomTypeFilter(any);
    else if (lastCameraState == DongView)
        parts->units.UpdateHoColors();
}

void DanjiDongRenderer::ActiveHoTypeColors(bool active) {
    parts->tint.SetStrength(active ? 1 : 0);
    if (active)
        parts->tint.SetVisible(true);
}

void DanjiDongRenderer::ShowModel(bool show) {
    parts->tint.SetVisible(show);
    parts->model.Object().SetActive(show);
}

void DanjiDongRenderer::ChangeToForegroundMaterial(bool isOn) {
    parts->tint.SetVisible(!isOn);
}

void DanjiDongRenderer::MakeTransperntInDanjiView(float alpha) {
    // A fade that stops just short of 1 still counts as finished: 0.99995 shows the tint and hides
    // the name plate, whereas 0.5 does the reverse.
    constexpr float AsGoodAsOpaque = 0.9999f;

    parts->tint.SetVisible(alpha >= AsGoodAsOpaque);
    parts->model.SetOpacity(alpha);
    parts->fixtures.SetRoofTopOpacity(alpha);
    if (alpha < AsGoodAsOpaque)
        parts->labels.ShowNamePlate(parts->fixtures.SkirtTop());
    else
        parts->labels.HideNamePlate();
}

void DanjiDongRenderer::ShowTitle(bool active) {
    parts->labels.ShowTitle(active);
}

void DanjiDongRenderer::BeginTitleFadeOut() {
    parts->labels.BeginTitleFadeOut();
}

void DanjiDongRenderer::ForceChangeTradable(bool tradable) {
    parts->labels.Title().ForceChangeTradable(tradable);
}

void DanjiDongRenderer::UpdateItems() {
    parts->units.UpdateItems();
    parts->labels.Title().UpdateTitle();
}

void DanjiDongRenderer::LoadHos() {
    parts->units.LoadHos();
}

const std::vector<Ref<DanjiHoRenderer>>& DanjiDongRenderer::Hos() const {
    return parts->units.Hos();
}

void DanjiDongRenderer::SelectHos() {
    parts->units.SelectHos();
}

void DanjiDongRenderer::ShowItems(bool enable) {
    parts->units.ShowItems(enable);
}

void DanjiDongRenderer::ShowItemSaleTypeTags(bool enable) {
    parts->units.ShowItemSaleTypeTags(enable);
}

void DanjiDongRenderer::ActiveItems(bool enable) {
    parts->units.ActiveItems(enable);
}

void DanjiDongRenderer::ItemFXHold(std::string_view hoNumber, bool hold) {
    parts->units.ItemFXHold(hoNumber, hold);
}

void DanjiDongRenderer::CreateSelectedHoRenderer(const DanjiHoRenderer& ho) {
    parts->units.CreateSelectedHoRenderer(ho);
}

void DanjiDongRenderer::RemoveSelectedHoRenderer() {
    parts->units.RemoveSelectedHoRenderer();
}

std::vector<Ref<SceneObject>> DanjiDongRenderer::GetHoModels() const {
    return parts->units.GetHoModels();
}

void DanjiDongRenderer::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next) {
    // The exchange stands last in the condition so that `selected` is cleared only on this one
    // change of view. For a building that was not selected, `Deactivate` is skipped.
    if (previous == DongView && next == DanjiView && std::exchange(selected, false))
        parts->units.Deactivate();

    // True only when the camera enters or leaves `WindowView`. Between two other views both sides
    // are false and the panels and shading are left alone.
    if (const bool entering = next == WindowView; entering != (previous == WindowView)) {
        parts->labels.ShowPanels(entering && !selected);
        parts->model.OverrideSSAO(entering);
    }
    // The marks go out for the length of every camera move; `OnChangeCameraState` decides on
    // arrival whether they come back.
    parts->units.ActiveItems(false);
}

void DanjiDongRenderer::OnChangeCameraState(DanjiCameraState, DanjiCameraState state) {
    const DanjiCameraState last = std::exchange(lastCameraState, state);
    // Coming back from `WindowView` is left out, as the units' panels were started when the
    // building view was first reached.
    if (selected && state == DongView && (last == IntroDongHoView || last == DanjiView)) {
        parts->units.SelectHos();
        services->buildings->Prices().PrepareHoPriceData();
    }

    parts->labels.ShowPanels(state == WindowView && !selected);
    // In the building view only the selected building has its marks, in the complex view every
    // building does, and elsewhere none.
    parts->units.ActiveItems(state == DongView ? selected : state == DanjiView);
}

void DanjiDongRenderer::OnPrepareDongViewToWindowView() {
    // The camera is about to go inside a unit of this building, so its walls and tint make way;
    // other buildings keep theirs.
    if (selected)
        ShowModel(false);
}

}  // namespace plinth::danji
