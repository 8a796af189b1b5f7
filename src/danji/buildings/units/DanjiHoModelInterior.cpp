/*
 * Holds one built level and dresses it for the camera's state. `Create` makes the object;
 * `AttachTo` places it in a unit and, unless it is empty, selects it and opens it to the sky, and
 * runs again when the level moves to another unit. Camera messages then switch between that open
 * look and the closed room of the window view, which is completed by a delayed routine. `selected`
 * and `active` say whether the level still takes part, and the routine checks them after its wait.
 */
#include "danji/buildings/units/DanjiHoModelInterior.h"

#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/PipelineAssetChanger.h"
#include "danji/core/Messages.h"
#include "danji/interior/LevelPlacement.h"
#include "engine/async/Waits.h"

#include <fmt/format.h>

namespace plinth::danji {

namespace {

// The levels of downloaded models are drawn 3 m high.
constexpr float ModelVerticalScale = 0.008f;
// In model units; keeps the floors above the foot of the walls.
constexpr float FloorLift = 0.1f;
// The roof waits until the camera has flown in under it.
constexpr float CloseInSeconds = 1;

void ChangeProfile(bool isWindowView) {
    if (const Ref<PipelineAssetChanger> changer = PipelineAssetChanger::Instance())
        changer->ChangeProfile(isWindowView);
}

}  // namespace

DanjiHoModelInterior& DanjiHoModelInterior::Create(const DanjiServices& services, int roomTypeId, int floor,
                                                   LevelSource source, std::vector<WindowPoint> windowPoints) {
    SceneObject& object = SceneObject::Create(fmt::format("{}_Level{}", roomTypeId, floor));
    object.SetActive(source != LevelSource::Empty);
    return object.AddComponent<DanjiHoModelInterior>(services, floor, source, std::move(windowPoints));
}

void DanjiHoModelInterior::Construct(const DanjiServices& services, int level, LevelSource from,
                                     std::vector<WindowPoint> points) {
    floor = level;
    source = from;
    windowPoints = std::move(points);
    // The fake walls are made from the parts, so these must exist first.
    parts.emplace(Object());
    fakeWalls.emplace(services, *parts, floor);
}

float DanjiHoModelInterior::VerticalScale() const {
    return source == LevelSource::Model ? ModelVerticalScale : BaseScale;
}

void DanjiHoModelInterior::AttachTo(DanjiHoRenderer& ho, const DanjiHoTransformData& placement, int activeFloorIndex) {
    const DanjiHoMeta& meta = ho.Data().meta;
    unit = ho;
    initialAngle = danji::InitialAngle(windowPoints, meta.향);

    SceneObject& object = Object();
    // The parent comes first, as the angles and the scale set below are local to it.
    object.SetParent(ho.Object(), Keep::Local);
    object.SetPosition(LevelOrigin(ho.WorldBounds(), meta, floor, placement));
    object.SetLocalEulerAngles({0, PlacedAngle(placement, initialAngle), 0});
    object.SetLocalScale(PlacedScale(placement, VerticalScale()));
    if (IsEmptyModel())
        return;

    // Brings the middle of the walls to the object's origin, so that the level turns about its own
    // centre: a centre at x 400 moves the pivot to -400.
    parts->Pivot().SetLocalPosition(-parts->Wall()->mesh->LocalBounds().Center());
    if (const Ref<SceneObject>& floors = parts->FindGroup(ObjectGroup::Floor))
        floors->SetLocalPosition(axis::Up * FloorLift);

    selected = true;
    parts->SetGroupActive(ObjectGroup::Roof, false);
    Active(floor == activeFloorIndex);
    ChangeHoDetail();
}

void DanjiHoModelInterior::Active(bool value) {
    active = value;
    Show(value);
}

void DanjiHoModelInterior::OnEnable() {
    Dispatcher::Get<MessageChangeCameraBeginState>().Add(this, &DanjiHoModelInterior::OnChangeCameraBeginState);
    Dispatcher::Get<MessagePrepareWindowViewToDongView>().Add(this,
                                                              &DanjiHoModelInterior::OnPrepareWindowViewToDongView);
}

void DanjiHoModelInterior::OnDisable() {
    selected = false;
    Dispatcher::Get<MessageChangeCameraBeginState>().Remove(this, &DanjiHoModelInterior::OnChangeCameraBeginState);
    Dispatcher::Get<MessagePrepareWindowViewToDongView>().Remove(this,
                                                                 &DanjiHoModelInterior::OnPrepareWindowViewToDongView);
    Show(false);
}

void DanjiHoModelInterior::OnChangeCameraBeginState(DanjiCameraState, DanjiCameraState current) {
    using enum DanjiCameraState;
    // A level dropped here no longer follows changes of the active floor until `AttachTo` selects
    // it again.
    if (current != DongView && current != HoDetail && current != WindowView)
        selected = active = false;

    if (!active) {
        Show(false);
    } else if (current == WindowView) {
        ChangeWindowView();
    } else if (current == HoDetail) {
        // Closing in a second after the window view began would put the roof back over the floor plan.
        closingIn.Stop();
        OpenToTheSky();
        parts->SetGroupActive(ObjectGroup::DoorFloor, false);
        fakeWalls->Hide();
    }
}

void DanjiHoModelInterior::OnPrepareWindowViewToDongView(const Ref<DanjiHoRenderer>&) {
    closingIn.Stop();
    fakeWalls->Clear();
    // Restores the open look and its profile for the next visit. That also shows the pivot, so the
    // hiding has to come last.
    ChangeHoDetail();
    Active(false);
}

void DanjiHoModelInterior::Show(bool show) {
    // The message reports the roof, so a level without one sends nothing and its pivot stays as it
    // is.
    const Ref<SceneObject>& roof = parts->FindGroup(ObjectGroup::Roof);
    if (!roof)
        return;

    Dispatcher::Get<MessageDanjiHoModelInteriorActiveWithRoof>().Dispatch(show, roof->ActiveSelf());
    parts->Pivot().SetActive(show);
}

void DanjiHoModelInterior::DoorShow(bool show) {
    if (parts->openDoor)
        parts->openDoor->SetActive(show);
}

void DanjiHoModelInterior::OpenToTheSky() {
    // `Show` comes first, so its message still carries the roof's state from before.
    Show(true);
    DoorShow(true);
    parts->SetGroupActive(ObjectGroup::Roof, false);
    parts->SetGroupActive(ObjectGroup::Light, false);
}

void DanjiHoModelInterior::ChangeHoDetail() {
    OpenToTheSky();
    ChangeProfile(false);
}

void DanjiHoModelInterior::ChangeWindowView() {
    Show(true);
    DoorShow(false);
    ChangeProfile(true);
    // An earlier wait is ended first, so that two do not run side by side.
    closingIn.Stop();
    closingIn = StartRoutine(CloseIn());
}

Task<> DanjiHoModelInterior::CloseIn() {
    co_await Delay(CloseInSeconds);

    for (const ObjectGroup group : {ObjectGroup::Roof, ObjectGroup::Light, ObjectGroup::DoorFloor})
        parts->SetGroupActive(group, true);
    // Choosing another floor clears `active` without stopping the wait, so both flags are checked
    // again before walls are put around the unit.
    if (selected && active)
        fakeWalls->ShowAround(*unit);
}

}  // namespace plinth::danji
