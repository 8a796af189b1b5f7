/*
 * Joins touch input, gestures, flights and the intro into one camera component, whose public calls
 * mostly pass on to its parts. Construct has to come first because it creates those parts; Begin
 * then prepares the opening pose, and BeginIntroView enters the first view. Each Do reads the
 * fingers, then either advances the running change or updates the current view, and ends by
 * measuring what the camera sees. LastDo checks the contact with the land.
 */
#include "danji/camera/DanjiCameraController.h"

#include "danji/camera/CameraFocus.h"
#include "danji/camera/CameraIntro.h"
#include "danji/camera/CameraQueries.h"
#include "danji/camera/CameraRig.h"
#include "danji/camera/DanjiInitStackCameras.h"
#include "danji/camera/gestures/BuildingGestures.h"
#include "danji/camera/gestures/ComplexGestures.h"
#include "danji/camera/gestures/Fingers.h"
#include "danji/camera/gestures/MultiTouch.h"
#include "danji/camera/gestures/PlanGestures.h"
#include "danji/camera/gestures/WindowGestures.h"
#include "danji/camera/gestures/ZoomBounce.h"
#include "danji/core/GroundQueries.h"
#include "danji/core/Messages.h"
#include "engine/assets/Fields.h"

namespace plinth::danji {

using enum DanjiCameraState;

// Members are built in the order of their declaration and refer to earlier ones: the states read
// the rig's settings, and the focus takes the states and three of the gestures. Reordering them
// could hand out parts that do not exist yet.
struct DanjiCameraController::Parts {
    Parts(SceneObject& object, const DanjiCameraSettings& settings, IInputManager& input)
        : input(input), overlays(object.Require<DanjiInitStackCameras>()), rig(object.Require<Camera>(), settings) {}

    IInputManager& input;
    DanjiInitStackCameras& overlays;
    CameraRig rig;
    CameraStateMachine states{overlays, rig.settings.stateChangeSpeed};
    CameraIntro intro{rig};

    Fingers fingers;
    MultiTouch multiTouch{fingers};
    ZoomBounce bounce{rig};
    ComplexGestures complex{rig, fingers, bounce};
    BuildingGestures building{rig, fingers, multiTouch, bounce};
    WindowGestures window{rig, fingers, multiTouch};
    PlanGestures plan{rig, fingers};

    CameraFocus focus{rig, states, overlays, building, window, plan};
    LandContact landContact;
    Bounds viewBounds;
    // What BeginIntroView enters; Begin replaces it when the fly-in is skipped.
    DanjiCameraState firstView = IntroView;
};

// Defaulted here because destroying the parts needs the full definition of Parts.
DanjiCameraController::DanjiCameraController() = default;
DanjiCameraController::~DanjiCameraController() = default;

void DanjiCameraController::Construct(IInputManager& input) {
    // The rig refers to the settings, but the state machine copies its speed now, so a later edit
    // of stateChangeSpeed does not reach it.
    parts = std::make_unique<Parts>(Object(), settings, input);
}

void DanjiCameraController::Describe(Fields& fields) {
    settings.Describe(fields);
}

void DanjiCameraController::Begin(float danjiMaxHeight, bool initIntroView) {
    parts->fingers.Listen(parts->input);
    // Set before Prepare, because the radius limits behind the opening pose are derived from it.
    parts->rig.danjiMaxHeight = danjiMaxHeight;
    parts->intro.Prepare();
    if (initIntroView)
        return;

    parts->firstView = IntroDongHoView;
    // Only the position differs from what Prepare left; the rig's pivot and target are still those
    // of the overview.
    Object().SetPosition(axis::Up * (parts->rig.landHeight + settings.introInitHeight));
}

void DanjiCameraController::BeginIntroView() {
    parts->states.Enter(parts->firstView);
}

void DanjiCameraController::Do() {
    // Comes first, so that the count passed on below belongs to this frame.
    parts->fingers.Update();
    parts->bounce.Update(GetState(), IsStateChanging(), parts->fingers.Count());
    // When a flight ends in Step, the gestures of its view start with the next frame.
    if (IsStateChanging())
        parts->states.Step();
    else
        UpdateView();

    // The complex view's gestures do without multiTouch.
    if (GetState() != DanjiView)
        parts->multiTouch.Update();
    // Measured last, after the camera has moved.
    parts->viewBounds = ViewBounds(GetCamera(), Pivot(), GetState());
}

// Views without a case, such as the two for pictures, get no update here and wait for the next
// change.
void DanjiCameraController::UpdateView() {
    switch (GetState()) {
    case IntroView:
        // The camera already stands at the target by then; the change hands over to the complex
        // view and sends its messages.
        if (parts->intro.Step())
            parts->focus.EaseTo(DanjiView);
        break;
    // Sent again on each frame spent here, until a listener starts the next change.
    case IntroDongHoView: Dispatcher::Get<MessageIntroDongHoViewEnd>().Dispatch(); break;
    case DanjiView: parts->complex.Update(parts->states.speed); break;
    case DongView: parts->building.Update(); break;
    case WindowView: parts->window.Update(); break;
    case HoDetail: parts->plan.Update(); break;
    default: break;
    }
}

void DanjiCameraController::LastDo() {
    parts->landContact.Update(GetCamera(), GetState());
}

// Without a hit the old height stays. Pivots already worked out do not follow, so this has to
// precede Begin to count for the opening pose.
void DanjiCameraController::SetDanjiCenter(Vec3 center) {
    if (const RaycastHit land = RaycastToGround(center))
        parts->rig.landHeight = land.point.y;
}

// The screens' window tags are placed for this figure, although it takes the tangent of the whole angle.
float DanjiCameraController::CalcWindowFocusFovAngle(DanjiCameraState state) const {
    // For the window view the angle comes from the settings, so the result holds before the lens
    // has eased there. An angle of 45 at an aspect of 1 gives 90.
    const float fieldOfView = state == WindowView ? settings.windowFocusFOV : parts->rig.FieldOfView();
    return 2 * std::atan(std::tan(fieldOfView * Deg2Rad) * GetCamera().Aspect()) * Rad2Deg;
}

DanjiCameraState DanjiCameraController::GetState() const {
    return parts->states.State();
}

DanjiCameraState DanjiCameraController::GetPrevState() const {
    return parts->states.Previous();
}

bool DanjiCameraController::IsStateChanging() const {
    return parts->states.IsChanging();
}

Camera& DanjiCameraController::GetCamera() const {
    return parts->rig.camera;
}

Vec3 DanjiCameraController::Position() const {
    return Object().Position();
}

Quat DanjiCameraController::Rotation() const {
    return Object().Rotation();
}

Vec3 DanjiCameraController::Pivot() const {
    return parts->rig.pivot;
}

Vec3 DanjiCameraController::TargetPosition() const {
    return parts->rig.targetPosition;
}

// As of the last Do; moves made since then are not in it.
Bounds DanjiCameraController::GetViewBounds() const {
    return parts->viewBounds;
}

void DanjiCameraController::ForcePivotTo(Vec3 pivot, std::function<void()> arrived) {
    parts->complex.ForcePivotTo(pivot, std::move(arrived));
}

void DanjiCameraController::FocusDong(Vec3 pivot, const Bounds& bounds) {
    // Comes before the focus, which saves the pose for the way back and then aims the rig anew.
    parts->complex.Stop();
    parts->focus.FocusDong(pivot, bounds);
}

void DanjiCameraController::UnfocusDong() {
    parts->focus.UnfocusDong();
}

void DanjiCameraController::DongViewMoveTo(Vec3 position, Vec3 normal) {
    parts->building.MoveTo(position, normal);
}

bool DanjiCameraController::IsDongViewMoveInterp() const {
    return parts->building.IsSliding();
}

void DanjiCameraController::SetActiveDongViewDIM(bool active) {
    parts->overlays.ShowDimming(active);
}

void DanjiCameraController::SetActiveHoPanelCamera(bool isOn) {
    parts->overlays.ShowHoPanels(isOn);
}

void DanjiCameraController::FocusHoWindowPoint(Vec3 eye, Vec3 window, float yPosition, const Bounds& dongBounds,
                                               const Ref<DanjiHoRenderer>& ho, std::function<Bounds()> hoBounds) {
    parts->focus.FocusWindow(eye, window, yPosition, dongBounds, {ho, std::move(hoBounds)});
}

void DanjiCameraController::UnfocusHoWindowPoint() {
    parts->focus.UnfocusWindow();
}

// Uses up the pose that FocusHoDetail saved, but heads for the given window instead of returning
// to it.
void DanjiCameraController::MoveToWindowViewPoint(Vec3 position, Vec3 lookAt, float yPosition) {
    parts->focus.MoveToWindow(position, lookAt, yPosition);
}

void DanjiCameraController::SetDanjiHoTourController(IDanjiHoTourController* tour) {
    parts->window.tour = tour;
}

// `save` stacks the current pose and moves the pivot to the plan; without it the pivot stays.
// UnfocusHoDetail takes back one pose, so saving again while in the plan would leave one over.
void DanjiCameraController::FocusHoDetail(const Bounds& bounds, bool save) {
    parts->focus.FocusPlan(bounds, save);
}

void DanjiCameraController::UnfocusHoDetail() {
    parts->focus.UnfocusPlan();
}

bool DanjiCameraController::ChangeHoDetailZoomState(bool zoom) {
    // A zoom would replace the target of the flight.
    return GetState() == HoDetail && !IsStateChanging() && parts->plan.Zoom(zoom);
}

// Starts the delay and the progress of a running change over from now.
void DanjiCameraController::ResetChangeStartTime() {
    parts->states.RestartClock();
}

// Acts on a running flight at once, as Step reads the speed each frame, but not on changes with a
// speed of their own, such as those into the plan.
void DanjiCameraController::SetStateChangeSpeed(float value) {
    parts->states.speed = value;
}

void DanjiCameraController::FocusItemDanjiView(Vec3 center, float height, Vec3 front) {
    parts->focus.FocusPicture(center, height, front);
}

// No pose was saved for the picture: the orbit is rebuilt from the picture's position, and the
// complex view goes on from there.
void DanjiCameraController::UnfocusItemDanjiView() {
    parts->focus.UnfocusPicture();
}

void DanjiCameraController::FocusItemDongView(Vec3 window, Vec3 front) {
    if (GetState() == DongView)
        parts->focus.FocusWindowPicture(window, front);
}

}  // namespace plinth::danji
