/*
 * Builds the terrain, the painted ground and the facilities of the complex, and passes seasons,
 * camera states and frames on to them. Control runs from `Initialize`, which makes the terrain and
 * the holder of the facilities, through `Begin`, which adds decals and the remaining facilities to
 * these, to `End`, which drops all three. `Begin` relies on what `Initialize` made. The decals are
 * optional, so their pointer may stay empty throughout.
 */
#include "danji/environment/DanjiGround.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/Messages.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/environment/DanjiCullingSystem.h"
#include "danji/environment/facilities/GroundFacilities.h"
#include "danji/environment/ground/GroundDecals.h"
#include "danji/environment/ground/LandFill.h"
#include "danji/environment/ground/TerrainTiles.h"
#include "data/loading/DanjiFetcherResult.h"
#include "engine/async/Waits.h"
#include "engine/render/Camera.h"
#include "engine/sky/Sky.h"
#include "engine/util/EnumNames.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/diagnostics/StopWatch.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {
namespace {

// Once everything has been placed on it, the terrain sinks out of the way of what is painted on it.
constexpr float DropSeconds = 1, DropMetres = 0.1f;

template <class Part>
std::optional<Bounds> BoundsOf(const Ref<Part>& part) {
    // An empty handle, such as when nothing is selected, becomes an empty optional, so callers can
    // pass a selection on without testing it first.
    return part ? std::optional(part->WorldBounds()) : std::nullopt;
}

}  // namespace

// The constructor and destructor are defined here because the header only declares the types its
// unique pointers own, and deleting those needs their full definitions.
DanjiGround::DanjiGround() = default;

DanjiGround::~DanjiGround() = default;

void DanjiGround::Initialize() {
    ApplyGISMaterials();
    GenerateFacilityBuildings();
}

// Needs the terrain, so `Initialize` has to come first.
void DanjiGround::PreLoadAreaBuildings() {
    terrain->EnableExtendGroundColliders(true);
}

// Does nothing once `End` has released the terrain, so a load that finishes after the teardown may
// still call it.
void DanjiGround::PostLoadAreaBuildings() {
    if (terrain)
        terrain->EnableExtendGroundColliders(false);
}

void DanjiGround::Begin() {
    Dispatcher::Get<MessageChangeCameraBeginState>().Add(this, &DanjiGround::OnChangeCameraBeginState);

    // The hulls are computed before the decals and facilities are generated. The lowering of the
    // terrain is started last and waits a second, so that heights are still taken from the terrain
    // where it was laid.
    CalculateLandFill();
    GenerateDecalGrounds();
    GenerateFacilities();
    services->buildings->InitItemTagCenter();
    StartRoutine(DelayChangeGroundPosition());
}

// Skipped before `Initialize` and after `End`, when there are no facilities. With no building
// selected, the bounds are passed as none.
void DanjiGround::LastDo() {
    if (facilities)
        facilities->Follow(*services->mainCamera, services->camera->GetState(),
                           BoundsOf(services->selection.SelectedDong()), services->buildings->TitleAreas());
}

// The order matters. The camera handler and the delayed routine use the terrain without testing
// it, so both are stopped before it goes. The decals hold a callback to the facilities and are
// therefore released first.
void DanjiGround::End() {
    Dispatcher::Get<MessageChangeCameraBeginState>().RemoveAll(this);
    StopRoutines();
    terrain.reset();
    decals.reset();
    facilities.reset();
}

// Either part may be absent: the decals when the complex has no decal data, both before they are
// built or after `End`.
void DanjiGround::ChangeSeaseon(Seasons season) {
    if (decals)
        decals->ChangeSeaseon(season);
    if (facilities)
        facilities->ChangeSeaseon(season);
}

// Changes the tree layer's bit alone and keeps the rest of the camera's mask, so other layers that
// were switched off stay off.
void DanjiGround::ShowTrees(bool visible) {
    constexpr LayerMask Trees = LayerMask::Of(DanjiLayer::FacilityTree);
    LayerMask& drawn = services->mainCamera->cullingMask;
    drawn = visible ? drawn | Trees : drawn & ~Trees;
    isTreeVisible = visible;
}

void DanjiGround::ApplyGISMaterials() {
    const auto span = StopWatch::Start("ApplyGISMaterials");
    Object().SetLocalPosition({});
    Object().SetLocalEulerAngles({0, 180, 0});

    // The loaded objects serve as the source for the tiles and are destroyed as soon as these are
    // built, so the terrain cannot be laid from them a second time.
    const std::vector<Ref<SceneObject>>& sources = services->danji.Loaded().GISInstances;
    terrain = std::make_unique<TerrainTiles>(Object(), sources, *services->danji.StaticAssets().ground);
    for (const Ref<SceneObject>& source : sources)
        DestroyImmediate(source);
}

void DanjiGround::GenerateFacilityBuildings() {
    auto span = StopWatch::Start("GenerateFacilitiBuildings");
    facilities = std::make_unique<GroundFacilities>(Object(), services->danji.Complex().FacilityBuildingDataSet,
                                                    ContextOfFacilities());
    // The time is read after the constructor has returned, so it covers the whole of it; 12.6 is
    // reported as "13 ms".
    services->diagnostics.AddDiagnosticData("DanjiGround:DanjiEnvironments:GenerateFacilitiBuildings",
                                            fmt::format("{:.0f} ms", span.End()));
}

void DanjiGround::CalculateLandFill() {
    const auto span = StopWatch::Start("LandFill");
    for (const Ref<DanjiDongRenderer>& dong : services->buildings->Dongs())
        dong->outlineHull = LandFillHull(dong->GetBoundPoints());
}

// Needs both the decal and its mask. With either missing, `decals` stays empty and the ground is
// left unpainted.
void DanjiGround::GenerateDecalGrounds() {
    const Danji& danji = services->danji.Complex();
    if (!danji.Decal || !danji.DecalMask)
        return;

    const auto span = StopWatch::Start("GenerateDecalGround");
    decals =
        std::make_unique<GroundDecals>(Object(), *danji.Decal, danji.DecalMask, *services->danji.StaticAssets().ground,
                                       SeasonOfDay(services->sky->clock.day));
    // Takes a plain pointer to the facilities, which must therefore exist by now and outlive the
    // decals.
    decals->projected.Add(facilities.get(), &GroundFacilities::SinkUnderDecals);
}

void DanjiGround::GenerateFacilities() {
    const auto span = StopWatch::Start("GenerateFacilities");
    facilities->GenerateFacilities(services->danji.Complex().FacilityDataSet, ContextOfFacilities());
}

// The season is read from the sky's clock at the moment of the call; later changes reach the
// facilities through `ChangeSeaseon`.
FacilityContext DanjiGround::ContextOfFacilities() const {
    return {*services->danji.StaticAssets().facilities, *services->culling, SeasonOfDay(services->sky->clock.day)};
}

Task<> DanjiGround::DelayChangeGroundPosition() {
    co_await Delay(DropSeconds);
    terrain->Lower(DropMetres);
}

// Only the new state decides what is shown; the previous one is just logged. The extended ground
// is active in the window view and goes off on a change to any other state.
void DanjiGround::OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState current) {
    DiagnosticManager& diagnostics = services->diagnostics;
    diagnostics.LeaveBreadcrumb("=== OnChangeCameraBeginState() Begin");
    diagnostics.LeaveBreadcrumb(fmt::format("previousState: {}, currentState: {}", NameOf(previous), NameOf(current)));

    terrain->SetActiveExtendGround(current == DanjiCameraState::WindowView);
    facilities->OnChangeFacilityByCameraState(current, BoundsOf(services->selection.SelectedHo()));

    diagnostics.LeaveBreadcrumb("=== OnChangeCameraBeginState() End");
}

}  // namespace plinth::danji
