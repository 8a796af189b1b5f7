/*
 * Builds one unit of a building as a shell that taps hit, an interior and a label, and decides
 * when the shell and label are seen. Each frame Do settles what follows from the view; units that
 * need a new facade collect in a list, which ShowFacingPanels works through with batched rays. The
 * label exists only between OnSelectDong and OnUnselectDong, and ShowFacingPanels uses it without
 * a test. Selection has no flag of its own: it is the disabled collider, which also lets the rays
 * pass.
 */
#include "danji/buildings/units/DanjiHoRenderer.h"

#include "danji/buildings/DanjiRoomTypeHelper.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "danji/buildings/units/UnitLabel.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/ListingFilter.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/Messages.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/core/catalogue/UnitAssets.h"
#include "danji/interior/LevelPlacement.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

using enum DanjiCameraState;

namespace {

constexpr float HoPolygonAlpha = 0.5f;

/// Numbers the blank places, beyond any real unit.
struct EmptyHoIds {
    int next = 1000000000;
};

// "1203호" becomes "1203": the test drops every byte that is not an ASCII digit, including all
// bytes of the Korean suffix. A blank place takes a ten-digit number, which NumberOf rejects by
// its length.
std::string ObjectName(std::string number) {
    if (number.empty())
        return std::to_string(Service<EmptyHoIds>().next++);

    std::erase_if(number, [](char c) { return c < '0' || c > '9'; });
    return number;
}

constexpr int LinesPerFloor = 100;

/// 1203 for the object "1203"; none unless it has three or four digits.
std::optional<int> NumberOf(const SceneObject& unit) {
    const std::size_t digits = unit.Name().size();
    return digits == 3 || digits == 4 ? std::optional(std::stoi(unit.Name())) : std::nullopt;
}

const UnitAssets& AssetsOf(const DanjiServices& services) {
    return *services.danji.StaticAssets().units;
}

}  // namespace

// Defined here because the header only forward-declares DanjiHoModel and UnitLabel, and destroying
// a unique_ptr to them needs the complete types.
DanjiHoRenderer::DanjiHoRenderer() = default;
DanjiHoRenderer::~DanjiHoRenderer() = default;

DanjiHoRenderer& DanjiHoRenderer::Create(const DanjiServices& services, SceneObject& building, const DanjiHoData& data,
                                         Listings itemDatas, const Placements& placements) {
    auto& unit = SceneObject::Create(ObjectName(data.meta.호), building).AddComponent<DanjiHoRenderer>();
    unit.Construct(services, data, std::move(itemDatas));
    // The shell comes first, since Initialize colours its material and uses its renderer.
    unit.CreateShell();
    if (unit.IsEmpty())
        unit.CreateCanvas(PanelKind::Placeholder, {});
    else
        unit.Initialize(placements);
    return unit;
}

void DanjiHoRenderer::CreateShell() {
    const auto mesh = std::make_shared<Mesh>(Mesh::FromTriangleList(Data().Coordinates));
    // A copy for each unit, so that UpdateHoColor can tint it without changing its neighbours.
    normalMaterial = AssetsOf(*services).NormalHoMaterial->Clone();
    meshRenderer = Object().AddComponent<MeshRenderer>(mesh, normalMaterial);
    meshRenderer->shadowMode = ShadowMode::Off;
    collider = Object().AddComponent<MeshCollider>(mesh);
    Show(false);
}

void DanjiHoRenderer::Initialize(const Placements& placements) {
    UpdateHoColor();
    model = std::make_unique<DanjiHoModel>(*services, *this, placements);
    // An angle of zero or less from level 0 counts as none, and the unit's 향 is used instead: 0
    // with a 향 of 180 gives 180.
    const float angle = model->GetAngle(0);
    CreateCanvas(PanelKind::Unit, Euler(0, angle > 0 ? angle : Data().meta.향, 0));

    Dispatcher::Get<MessageChangeCameraState>().Add(this, &DanjiHoRenderer::OnChangeCameraState);
}

int DanjiHoRenderer::Floor() const {
    const std::optional<int> number = NumberOf(Object());
    return number ? *number / LinesPerFloor : -1;
}

int DanjiHoRenderer::LineNumber() const {
    const std::optional<int> number = NumberOf(Object());
    return number ? *number % LinesPerFloor : -1;
}

// The model is told to end before it is destroyed; afterwards Model throws. A blank place has no
// model, hence the test.
void DanjiHoRenderer::End() {
    Dispatcher::Get<MessageChangeCameraState>().RemoveAll(this);
    OnUnselectDong();
    if (model)
        model->End();
    model.reset();
}

// Panels

void DanjiHoRenderer::OnSelectDong() {
    panelsBegun = true;
    // Forgetting the last view makes the next Do choose again even if the camera has not moved.
    chosenFor.reset();
    if (!label)
        label = std::make_unique<UnitLabel>(*services->hoPanels, Data());
}

void DanjiHoRenderer::OnUnselectDong() {
    panelsBegun = false;
    if (label)
        label->Release();
    label.reset();
}

const DanjiHoPanel* DanjiHoRenderer::TargetHoPanel() const {
    return label ? label->Shown() : nullptr;
}

void DanjiHoRenderer::Do(DanjiCameraState state, std::vector<DanjiHoRenderer*>& facing) {
    // The code below uses label without a test, so HoPanels must be empty whenever there is no
    // label.
    if (HoPanels().empty())
        return;

    const bool frozen = services->hoPanels->IsPlaingAnimation();
    if (!Object().ActiveSelf()) {
        chosenFor.reset();
        if (!frozen)
            label->Show(nullptr);
        return;
    }

    const std::pair view(services->camera->GetViewBounds().Center(), state);
    if (chosenFor == view)
        return;

    const bool entering = services->camera->IsTransitioning(DongView, WindowView);
    if (entering || state == DongView || (state == HoDetail && IsSelected()))
        Show(false);
    // Leaving before the view is stored makes the choice run again once the highlight has ended.
    if (frozen)
        return;

    chosenFor = view;
    // In DongView, unless the camera is on its way to WindowView, the unit asks for a facade.
    // Otherwise the label goes, except that an unselected unit in HoDetail keeps the one it had.
    if (!entering && state == DongView)
        facing.push_back(this);
    else if (entering || state != HoDetail || IsSelected())
        label->Show(nullptr);
}

// A unit has a few facades, so each is put in its place as it comes; a later one goes after those that rank the same.
void DanjiHoRenderer::AddPanelsFacingCamera(std::vector<const DanjiHoPanel*>& candidates) const {
    // Flattening forward keeps the camera's height out of the ranking. The more a wall's normal
    // opposes the camera's direction, the lower its rank, so ascending order puts -0.9 before
    // -0.3.
    const Vec3 eye = services->camera->Position(), forward = WithY(services->camera->Forward(), 0);
    // Sorting starts here, so the candidates of earlier units keep their order and their indices.
    const std::ptrdiff_t first = std::ssize(candidates);
    const auto before = [&](float rank, const DanjiHoPanel* other) { return rank < Dot(forward, other->normal); };
    for (const DanjiHoPanel& panel : HoPanels())
        if (panel.Faces(eye - panel.Position))
            candidates.insert(
                std::upper_bound(candidates.begin() + first, candidates.end(), Dot(forward, panel.normal), before),
                &panel);
}

void DanjiHoRenderer::ShowFacingPanels(std::span<DanjiHoRenderer* const> units) {
    // One list holds every unit's candidates, as this runs in each frame of a drag for a building's worth of units.
    struct Search {
        DanjiHoRenderer* unit;
        // Indices into candidates, not pointers, as its growth may move the elements.
        std::size_t tried, end;
        const DanjiHoPanel* found = nullptr;
    };
    std::vector<const DanjiHoPanel*> candidates;
    std::vector<Search> searches;
    searches.reserve(units.size());
    for (DanjiHoRenderer* unit : units) {
        const std::size_t first = candidates.size();
        unit->AddPanelsFacingCamera(candidates);
        searches.push_back({unit, first, candidates.size()});
    }

    // Trying the best facade first spares most units all rays but one.
    std::vector<Search*> open;
    for (Search& search : searches)
        if (search.tried < search.end)
            open.push_back(&search);
    std::vector<RaycastCommand> rays;
    // Each round sends one ray for each open unit. If one unit has two candidates and another has
    // one, and both first rays are blocked, the former goes on to its second facade and the latter
    // drops out with none.
    while (!open.empty()) {
        rays.clear();
        for (const Search* search : open) {
            const Vec3 eye = search->unit->services->camera->Position();
            // The ray ends at the panel, so a unit behind it does not count.
            const Vec3 target = candidates[search->tried]->Position;
            // Only whether anything stands in the way counts.
            rays.push_back({.ray = {eye, target - eye},
                            .maxDistance = Distance(eye, target),
                            .layers = LayerMask::Of(DanjiLayer::DanjiHo),
                            .find = RaycastFind::Any});
        }
        const std::vector<RaycastHit> hits = Physics::RaycastBatch(rays);
        std::size_t kept = 0;
        // hits[i] answers open[i]. Units that go on are moved to the front; kept never passes i,
        // so no entry is overwritten before it is read.
        for (std::size_t i = 0; i < open.size(); ++i) {
            Search& search = *open[i];
            if (!hits[i])
                search.found = candidates[search.tried];
            else if (++search.tried < search.end)
                open[kept++] = &search;
        }
        open.resize(kept);
    }

    // A unit that found no free facade passes null here, which clears its label.
    for (const Search& search : searches)
        search.unit->label->Show(search.found);
}

// Looks

void DanjiHoRenderer::Show(bool show) {
    meshRenderer->SetEnabled(show);
}

bool DanjiHoRenderer::IsSelected() const {
    return !collider->Enabled();
}

void DanjiHoRenderer::Select() {
    collider->SetEnabled(false);
    meshRenderer->SetMaterial(AssetsOf(*services).SelectedHoMaterial);
}

void DanjiHoRenderer::Unselect() {
    collider->SetEnabled(true);
    // The checked flag outlasts a selection, so a checked unit gets its checked look back.
    checked ? Check() : Uncheck();
}

void DanjiHoRenderer::Check() {
    checked = true;
    meshRenderer->SetMaterial(AssetsOf(*services).CheckedHoMaterial);
}

void DanjiHoRenderer::Uncheck() {
    checked = false;
    meshRenderer->SetMaterial(normalMaterial);
}

void DanjiHoRenderer::UpdateHoColor() {
    const int roomType = Data().meta.룸타입id;
    const bool enabled = FindEnabledRoomType(roomType) && !Data().IsLeaseCondition();
    const auto& colours = DanjiRoomTypeHelper::Colors();
    const auto found = colours.find(roomType);
    // Units that are filtered out or meet IsLeaseCondition turn white. The fallback colour is read
    // from the shared material, because this unit's copy may still carry an earlier tint.
    if (!enabled)
        normalMaterial->SetColor(colors::White.WithAlpha(HoPolygonAlpha));
    else if (found != colours.end())
        normalMaterial->SetColor(found->second.WithAlpha(HoPolygonAlpha));
    else
        normalMaterial->SetColor(AssetsOf(*services).NormalHoMaterial->GetColor());
    meshRenderer->SetMaterial(normalMaterial);
}

// Interior

DanjiHoModel& DanjiHoRenderer::Model() const {
    if (!model)
        throw MissingReference("The unit " + Object().Name() + " has no interior");
    return *model;
}

void DanjiHoRenderer::ShowModelByFloorIndex(int floor, bool show) {
    if (show && model && floor != model->ActiveFloorIndex())
        model->SetActiveFloorIndex(floor);
}

std::vector<WindowPoint> DanjiHoRenderer::GetWorldWindowPoints(int floor) const {
    std::vector<WindowPoint> points;
    // Taken by value, so the model's own points stay in model coordinates. Model throws for a unit
    // without an interior, so the direct uses of model below never meet a null.
    for (WindowPoint point : Model().WindowPoints(floor)) {
        point.Window = model->HoModelVertexToWorld(point.Window, floor);
        point.Eye = model->HoModelVertexToWorld(point.Eye, floor);
        points.push_back(std::move(point));
    }
    return points;
}

std::map<int, std::vector<WindowPoint>> DanjiHoRenderer::GetWorldWindowPoints() const {
    std::map<int, std::vector<WindowPoint>> byLevel;
    for (int level = 0; level < LevelCount(Data().meta); ++level)
        if (!Model().WindowPoints(level).empty())
            byLevel[level] = GetWorldWindowPoints(level);
    return byLevel;
}

void DanjiHoRenderer::OnChangeCameraState(DanjiCameraState previous, DanjiCameraState state) {
    if (previous == WindowView && state == DongView)
        Show(false);
}

}  // namespace plinth::danji
