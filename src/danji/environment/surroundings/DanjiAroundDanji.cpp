/*
 * Keeps a title hovering over the top of a neighbouring complex and lights the complex up while it
 * is selected. Once the camera has left the intro, `LastDo` moves the title and, at intervals,
 * tests whether it can be seen. A tap on the title goes to the shared `areaBuildings`, while
 * `Select` and `Unselect` do the highlighting here. Selecting runs as a routine, because the
 * ground plan may have to be fetched first, and `selected` is set only when that is over.
 */
#include "danji/environment/surroundings/DanjiAroundDanji.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/FloatingLabels.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/Messages.h"
#include "danji/environment/DanjiAreaBuildings.h"
#include "danji/environment/surroundings/AroundDanjiCanvas.h"
#include "danji/environment/surroundings/DanjiAroundDong.h"
#include "danji/environment/surroundings/NeighbourDecal.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/input/IInputManager.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {
namespace {

constexpr LayerMask OwnBuildings = LayerMask::Of(DanjiLayer::DanjiDong);
constexpr const char* SelectionKey = "SelectedAroundDanji";

constexpr int FramesPerVisibilityTest = 10;
// From the width of the title on its canvas to how far its ends lie from its anchor.
constexpr float MetresPerCanvasUnit = 0.125f;
constexpr float PivotLead = 40;

}  // namespace

void DanjiAroundDanji::Construct(const DanjiServices& value, const AreaBuildingSet::Neighbour& neighbour,
                                 AroundDanjiCanvas& ownTitle) {
    services = &value;
    areaDanjiId = neighbour.data->areaDanjiId;
    bounds = neighbour.renderer->WorldBounds();
    dong = neighbour.renderer->Object().AddComponent<DanjiAroundDong>(neighbour.firstBuilding);
    Object().SetPosition(bounds.Center());

    title = ownTitle;
    title->Object().SetActive(false);
    title->clicked.Add(this, &DanjiAroundDanji::OnClickTitle);
    // A random start spreads the visibility tests of several complexes over different frames,
    // since each casts up to three rays.
    titleUpdateTick = Random::Range(0, FramesPerVisibilityTest);

    services->input.AddTouch(this, &DanjiAroundDanji::OnTouch);
    services->input.AddTouchDrag(this, &DanjiAroundDanji::OnTouchDrag);
    services->input.AddTouchUp(this, &DanjiAroundDanji::OnTouchUp);
    Dispatcher::Get<MessageChangeCameraState>().Add(this, [this](DanjiCameraState, DanjiCameraState current) {
        // Once set this stays set, so a later return to the intro view does not freeze the title
        // again.
        introFinished |= current != DanjiCameraState::IntroView;
    });
}

void DanjiAroundDanji::OnDestroy() {
    // The title is an object of its own, so it has to be destroyed along with this component,
    // unless it has gone already.
    if (title)
        Destroy(title->Object());
}

void DanjiAroundDanji::LastDo() {
    if (!introFinished)
        return;

    MoveLabel(title->Object(), ScreenPointOver(Anchor(), *services->mainCamera));

    if (++titleUpdateTick >= FramesPerVisibilityTest) {
        titleUpdateTick = 0;
        UpdateVisibility();
    }
}

void DanjiAroundDanji::UpdateVisibility() {
    // This relies on the order of the enum: `DongView` and the states after it count as out of
    // view.
    const bool inView = services->camera->GetState() < DanjiCameraState::DongView && IsInView();
    // Covering buildings hide the title only while the complex is unselected. A selected one keeps
    // its title, and leaving the view ends the selection instead, except while `forceSelect`
    // holds.
    if (!selected)
        title->Object().SetActive(inView && !IsTitleCovered());
    else if (!inView && !forceSelect)
        services->areaBuildings->Unselect();
}

// The view box alone is not enough: from a steep angle it floats above all but the tallest roofs.
bool DanjiAroundDanji::IsInView() const {
    const Vec3 seen = services->mainCamera->WorldToViewport(Anchor());
    // The depth test applies to both alternatives. A point behind the camera can still project
    // into the unit square, so without it a title could show for a complex at the viewer's back.
    return seen.z > 0 && (Rect{{0, 0}, {1, 1}}.Contains(seen) || services->camera->GetViewBounds().Intersects(bounds));
}

bool DanjiAroundDanji::IsTitleCovered() const {
    const Vec3 eye = services->camera->Position(), toAnchor = Anchor() - eye;
    // The cross product is level and at right angles to the line of sight, so `side` runs along
    // the title as the viewer sees it. A title 80 units wide gives 80 * 0.125 = 10 metres to
    // either side. One blocked ray of the three, to the middle or to an end, is enough to hide the
    // title.
    const Vec3 side = Normalized(Cross(-toAnchor, axis::Up)) * (title->Width() * MetresPerCanvasUnit);
    return std::ranges::any_of(std::array{toAnchor, toAnchor + side, toAnchor - side},
                               [&](Vec3 offset) { return bool(Physics::Linecast(eye, eye + offset, OwnBuildings)); });
}

void DanjiAroundDanji::OnClickTitle() {
    const Vec2 pointer = Service<Input>().MousePosition();
    if (dragging || !Rect{{}, Screen::Size()}.Contains(pointer))
        return;

    const Vec2 eye = XZ(services->camera->Position());
    const RaycastHit hit = Physics::Raycast(services->mainCamera->ScreenRay(pointer), Infinity, OwnBuildings);
    // The title is drawn over the shown complex's buildings, so a tap may be meant for one of
    // those. Distances are compared on the map: with the neighbour's centre 200 metres away, a
    // building hit at 80 metres is selected itself, while a hit at 250 metres, or none, selects
    // the neighbour.
    if (!hit || Distance(eye, XZ(hit.point)) >= Distance(eye, XZ(bounds.Center())))
        services->areaBuildings->Select(this);
    else if (const auto building = hit.Object().GetComponentInParent<DanjiDongRenderer>())
        services->selection.SelectDanjiDongRenderer(*building, hit.point);
}

// A drag is told from a resting finger by its changing pace.
void DanjiAroundDanji::OnTouch(const Touch& touch) {
    if (!selected || touch.fingerId != 0)
        return;

    // Only the first finger counts. With movements of length 0, 3, 3 and 5 the first three are
    // just remembered; the fourth differs from the remembered 3, so the memory is cleared and the
    // selection ends.
    if (Approximately(lastTouchMovement, Vec2(0)) || Length(lastTouchMovement) == Length(touch.deltaPosition)) {
        lastTouchMovement = touch.deltaPosition;
    } else {
        lastTouchMovement = {};
        services->areaBuildings->Unselect();
    }
}

void DanjiAroundDanji::Select() {
    services->diagnostics.SetUserMetadata(SelectionKey, std::to_string(areaDanjiId));
    services->diagnostics.LeaveBreadcrumb(fmt::format("Select AroundDanji {}", areaDanjiId));
    // Ends a `ShowSelected` still under way from an earlier call, so that two of them never run
    // side by side.
    StopRoutines();
    StartRoutine(ShowSelected());
}

void DanjiAroundDanji::Unselect() {
    services->diagnostics.SetUserMetadata(SelectionKey, "");
    services->diagnostics.LeaveBreadcrumb("Unselect AroundDanji");
    // A `ShowSelected` that is still waiting for the ground plan must stop here, or it would
    // highlight the complex after it was unselected.
    StopRoutines();

    selected = false;
    // The decal is hidden rather than destroyed, so the next selection shows it without fetching
    // it again.
    if (decal)
        decal->SetActive(false);
    dong->ResetColor();
    title->SetSelected(false);
}

Task<> DanjiAroundDanji::ShowSelected() {
    // A complex without a ground plan leaves `decal` empty and is still highlighted, but is asked
    // about again at its next selection. A failed request returns before `selected` is set, so
    // nothing lights up.
    if (!decal) {
        try {
            decal = co_await LoadNeighbourDecal(*services, std::to_string(areaDanjiId), Object());
        } catch (const std::exception& error) {
            Log::Warning("The ground plan of complex {} could not be loaded: {}", areaDanjiId, error.what());
            co_return;
        }
    }

    selected = forceSelect = true;
    if (decal)
        decal->SetActive(true);
    dong->ChangeColor(services->areaBuildings->selectedDanjiColor);
    title->SetSelected(true);

    // The pivot lies 40 metres past the centre along the camera's view. Until the callback runs,
    // `forceSelect` keeps `UpdateVisibility` from ending the selection. The callback may outlive
    // this component, so it tests its reference first.
    services->camera->ForcePivotTo(bounds.Center() + services->camera->Forward() * PivotLead, [self = Ref(this)] {
        if (self)
            self->forceSelect = false;
    });
}

}  // namespace plinth::danji
