/*
 * Makes and moves the labels of one building. The constructor builds the title and a numbered
 * panel for each chosen edge of the facade, then starts the wait for the intro. From there LastDo
 * keeps the visible screen labels over their points in the world, and at every tenth call decides
 * anew whether the title shows. That check has the say only while AllRoomType is set; otherwise
 * FollowRoomTypeFilter switches the title on.
 */
#include "danji/buildings/labels/DongLabels.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/geometry/PanelEdges.h"
#include "danji/buildings/labels/DongTitle.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/FloatingLabels.h"
#include "danji/core/LoadedDanji.h"
#include "engine/assets/AssetSource.h"
#include "engine/async/Waits.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "framework/util/DanjiLayer.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {
namespace {

constexpr int FramesPerSightCheck = 10;
constexpr float SecondsBeforeIntro = 0.8f, SecondsIntoIntro = 1;

constexpr float PanelGap = 0.5f, TallestPanel = 5;
/// On lower walls the panel shrinks in proportion.
constexpr float WallForTallestPanel = 15;

// A building without an entry in the complex gets 0, which the title then shows as its number of
// floors.
int FloorsOf(const DanjiData& complex, BuildingId building) {
    const auto found = std::ranges::find(complex.dongs, building, &DongData::areaBuildingId);
    return found == complex.dongs.end() ? 0 : found->층수;
}

}  // namespace

// The counter starts at a random value, so that buildings made together spread their sight checks,
// each with a ray cast, over different frames.
DongLabels::DongLabels(const DanjiServices& services, DanjiDongRenderer& building, const Facade& facade)
    : services(services), building(building), titleUpdateTick(Random::Range(0, FramesPerSightCheck)) {
    title = Instantiate(BuiltInAssets().Template("danji/buildings/DongTitle.json").Require<DongTitle>(),
                        services.buildings->TitleCanvas(), services, building,
                        FloorsOf(services.danji.Complex().Data, building.Id()));
    for (const PanelEdge& edge : ChoosePanelEdges(facade))
        AddPanel(edge);
    tasks.Run(ShowTitleAfterIntro());
}

DongLabels::~DongLabels() {
    // The title may have been destroyed already, so its reference is tested before its object is
    // asked for.
    if (title)
        Destroy(title->Object());
    Destroy(namePlate);
}

void DongLabels::LastDo() {
    if (++titleUpdateTick >= FramesPerSightCheck) {
        titleUpdateTick = 0;
        // With a room type filter on, this check keeps out, or it would bring back titles that the
        // filter has hidden.
        if (titleAllowed && UiHelper::State().AllRoomType)
            title->Object().SetActive(building.LastCameraState() != DanjiCameraState::DongView && IsRoofInSight());
    }

    if (title->Object().ActiveSelf())
        MoveLabel(title->Object(), ScreenPointOver(TitleAnchor(), *services.mainCamera));
    if (namePlate && namePlate->ActiveSelf())
        PlaceNamePlate();
}

Vec3 DongLabels::TitleAnchor() const {
    const Bounds bounds = building.WorldBounds();
    return WithY(bounds.Center(), bounds.max.y);
}

void DongLabels::ShowTitle(bool active) {
    titleAllowed = active;
    if (!active)
        title->Object().SetActive(false);
}

void DongLabels::FollowRoomTypeFilter(bool passes) {
    if (!passes)
        return BeginTitleFadeOut();

    // The sight check rests under a filter, so the object has to be switched on here. If it was
    // off, its OnEnable starts a fade-in; the call below is for a title that stayed on but had
    // shrunk to nothing.
    if (!UiHelper::State().AllRoomType)
        title->Object().SetActive(true);
    if (!title->Active())
        title->FadeIn();
}

void DongLabels::BeginTitleFadeOut() {
    // FadeOut starts from full scale. Without this test, a title that has already shrunk away
    // would flash up again at each further call.
    if (title->Active())
        title->FadeOut();
}

void DongLabels::ShowNamePlate(float height) {
    // The plate is made at the first call and kept, so its text is set once; later calls only move
    // and show it.
    if (!namePlate) {
        namePlate =
            Instantiate(BuiltInAssets().Template("danji/buildings/DongName.json"), services.buildings->TitleCanvas());
        namePlate->Require<Text>("Name").SetLiteral(building.DongData().meta.동);
    }
    namePlateAnchor = WithY(building.Center(), height);
    namePlate->SetActive(true);
    // Placed at once rather than at the next LastDo, so that it does not appear for a frame where
    // it stood last.
    PlaceNamePlate();
}

void DongLabels::HideNamePlate() {
    if (namePlate)
        namePlate->SetActive(false);
}

void DongLabels::ShowPanels(bool show) {
    for (const Ref<SceneObject>& panel : panels)
        panel->SetActive(show);
}

void DongLabels::AddPanel(const PanelEdge& edge) {
    SceneObject& panel = Instantiate(BuiltInAssets().Template("danji/buildings/DongPanel.json"), building.Object());
    // The size is read before the panel is added, so the names count from DongPanel0.
    panel.SetName(fmt::format("DongPanel{}", panels.size()));
    panel.Require<Text>("Number").SetLiteral(building.Number());

    // The top of the edge stands for the height of the wall: at 9 the panel is 9 / 15 * 5 = 3
    // high.
    const float height = Lerp(0.f, TallestPanel, edge.v1.y / WallForTallestPanel);
    panel.Require<RectTransform>().SetSize({edge.Length(), height});
    // The middle of the edge, moved off the wall by the gap and down by the panel's own height.
    // All of it is local to the building, as is the rotation.
    panel.SetLocalPosition((edge.v1 + edge.v2) / 2.f + edge.normal * PanelGap + axis::Down * height);
    panel.SetLocalRotation(LookRotation(-edge.normal));
    panels.emplace_back(panel);
}

void DongLabels::PlaceNamePlate() const {
    MoveLabel(*namePlate, services.mainCamera->WorldToScreen(namePlateAnchor));
}

bool DongLabels::IsRoofInSight() const {
    // Not the camera's view box: when it looks down, that box floats above low buildings.
    const Camera& camera = *services.mainCamera;
    // The cheap tests come first and spare the ray. A point behind the camera can still project
    // onto the screen, so its depth is tested too.
    if (!camera.ViewFrustum().Intersects(building.WorldBounds()) || camera.WorldToViewport(TitleAnchor()).z <= 0)
        return false;

    // From above its own lift rooms, which must not hide it.
    const Vec3 from = WithY(TitleAnchor(), building.Object().Require<Collider>().WorldBounds().max.y) + axis::Up;
    // The ray runs from the roof towards the camera and meets only the layer of the buildings, so
    // nothing else can hide a title.
    return !Physics::Raycast({from, services.camera->Position() - from}, Infinity,
                             LayerMask::Of(DanjiLayer::DanjiDong));
}

Task<> DongLabels::ShowTitleAfterIntro() {
    services.throttle.RequestFullThrottle("DanjiDongRenderer:UpdateIntro:Appear");
    co_await Delay(SecondsBeforeIntro);

    services.throttle.RequestFullThrottle("DanjiDongRenderer:UpdateIntro:Decorate");
    // The building may reach the intro view before or after the first delay ends; the last delay
    // counts from whichever comes later.
    co_await WaitUntil([this] { return building.LastCameraState() == DanjiCameraState::IntroView; });
    co_await Delay(SecondsIntoIntro);
    ShowTitle(true);
}

}  // namespace plinth::danji
