/*
 * Builds the town around the complex, keeps the camera's way clear of it and tracks which
 * neighbouring complex is selected. `Construct` has to come before `Begin`, which makes the plain
 * buildings, then the neighbours found among them, then the outer rings; `End` takes them down in
 * reverse. A complex without data on its surroundings gets none of these, and the calls for each
 * frame then have nothing to work on.
 */
#include "danji/environment/DanjiAreaBuildings.h"

#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/core/catalogue/GroundAssets.h"
#include "danji/environment/DanjiGround.h"
#include "danji/environment/surroundings/AroundDanjiCanvas.h"
#include "danji/environment/surroundings/DanjiAroundDanji.h"
#include "danji/environment/surroundings/ExtendBuildings.h"
#include "data/records/Danji.h"
#include "engine/assets/Fields.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/diagnostics/StopWatch.h"

namespace plinth::danji {
namespace {

constexpr const char* NeighbourRootName = "AroundDanjis";

}  // namespace

// Constructor and destructor are defined here because the `unique_ptr` members need the complete
// types, which the header only declares.
DanjiAreaBuildings::DanjiAreaBuildings() = default;

DanjiAreaBuildings::~DanjiAreaBuildings() = default;

void DanjiAreaBuildings::Describe(Fields& fields) {
    fields("selectedDanjiColor", selectedDanjiColor);
    fields("aroundDanjiTitleTemplate", aroundDanjiTitleTemplate);
}

void DanjiAreaBuildings::Begin() {
    // Throws if the complex has not been loaded yet, so `Begin` has to wait for that.
    const std::optional<DanjiAroundData>& arounds = services->danji.Complex().Arounds;
    if (!arounds)
        return;

    auto span = StopWatch::Start("CreateDanjiAroundBuildings");
    const MaterialPtr& material = services->danji.StaticAssets().ground->DanjiAreaBuildingMaterial;
    buildings = std::make_unique<AreaBuildingSet>(Object(), *arounds, material);
    // Reads the neighbours from `buildings`, which therefore has to exist first.
    AddNeighbours();
    // The callback captures `this`, so the rings must not outlive this component.
    rings = std::make_unique<ExtendBuildings>(*services, Object(), material,
                                              [this] { services->ground->PostLoadAreaBuildings(); });
    services->diagnostics.AddDiagnosticData("DanjiAreaBuildings:DanjiAreaBuildings:Begin",
                                            fmt::format("{:.0f} ms", span.End()));
}

void DanjiAreaBuildings::Do() {
    // Stays null when the complex has no data on its surroundings.
    if (!buildings)
        return;

    // The flight into a unit sets out from among the town's buildings, and would lead through them.
    using enum DanjiCameraState;
    const IDanjiCameraController& camera = *services->camera;
    const bool clearWay = camera.GetState() == DongView || camera.IsTransitioning(DongView, WindowView) ||
                          camera.IsTransitioning(IntroDongHoView, WindowView);
    // Called in the other states too, with no bounds, so that the last bounds do not stay in force
    // once the way need not be clear.
    buildings->Cull(clearWay ? std::optional(camera.GetViewBounds()) : std::nullopt);
}

void DanjiAreaBuildings::LastDo() {
    for (const Ref<DanjiAroundDanji>& danji : aroundDanjis)
        danji->LastDo();
}

void DanjiAreaBuildings::End() {
    rings.reset();
    // The handles go before the objects that they refer to are destroyed with their root.
    aroundDanjis.clear();
    DestroyImmediate(Object().FindChild(NeighbourRootName));
    buildings.reset();
}

Ref<DanjiAroundDanji> DanjiAreaBuildings::FindDanjiByDong(const Ref<DanjiAroundDong>& part) const {
    const auto found = std::ranges::find_if(aroundDanjis, [&](const auto& danji) { return danji->Contains(part); });
    return found == aroundDanjis.end() ? nullptr : *found;
}

void DanjiAreaBuildings::Select(const Ref<DanjiAroundDanji>& danji) {
    // The old neighbour is unselected while it is still the one that `SelectedDanji` gives; the
    // new one is stored before its own `Select` runs. An empty handle only clears the selection.
    if (selectedDanji && selectedDanji != danji)
        selectedDanji->Unselect();
    selectedDanji = danji;
    if (danji)
        danji->Select();
}

void DanjiAreaBuildings::AddNeighbours() {
    SceneObject& root = SceneObject::Create(NeighbourRootName, Object());
    for (const AreaBuildingSet::Neighbour& neighbour : buildings->Neighbours()) {
        // The title comes first because the neighbour's component takes it by reference. It hangs
        // under "Canvas", apart from the root that holds the neighbours.
        AroundDanjiCanvas& title = Instantiate(*aroundDanjiTitleTemplate, Object().Require("Canvas"), *neighbour.data);
        SceneObject& object = SceneObject::Create(neighbour.renderer->Object().Name(), root);
        aroundDanjis.emplace_back(object.AddComponent<DanjiAroundDanji>(*services, neighbour, title));
    }
}

}  // namespace plinth::danji
