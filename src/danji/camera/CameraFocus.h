#pragma once

#include "danji/camera/CameraStateMachine.h"
#include "danji/camera/flights/WindowFlights.h"
#include "framework/util/SphericalCoordinates.h"

#include <vector>

namespace plinth::danji {

class BuildingGestures;
class PlanGestures;
class WindowGestures;

/// The moves between the views, each one deeper or back. Going deeper saves the pose that going back returns to.
class CameraFocus {
public:
    /// The gestures of the views are told what they will work on.
    CameraFocus(CameraRig& rig, CameraStateMachine& states, DanjiInitStackCameras& overlays, BuildingGestures& building,
                WindowGestures& window, PlanGestures& plan)
        : rig(rig), states(states), overlays(overlays), building(building), window(window), plan(plan) {}

    /// Flies straight to the rig's targets.
    void EaseTo(DanjiCameraState next, ChangeTiming timing = {}, std::optional<Quat> rotation = {});

    void FocusDong(Vec3 pivot, const Bounds& bounds);
    void UnfocusDong();

    void FocusWindow(Vec3 eye, Vec3 windowPoint, float height, const Bounds& dongBounds, FocusedUnit focused);
    void UnfocusWindow();
    void MoveToWindow(Vec3 eye, Vec3 windowPoint, float height);

    void FocusPlan(const Bounds& bounds, bool save);
    void UnfocusPlan();

    void FocusPicture(Vec3 center, float height, Vec3 front);
    void UnfocusPicture();
    void FocusWindowPicture(Vec3 windowPoint, Vec3 front);

private:
    struct CameraParams {
        SphericalCoordinates orbit;
        Vec3 pivot;
        Vec3 position;
        Quat rotation;
    };

    void PushCamera();
    /// Aims the rig at the last saved pose, or without one at the opening view, and returns its rotation.
    Quat PopCamera();
    void AimAtDong(Vec3 pivot, const Bounds& bounds);
    WindowEyes AimAtWindow(Vec3 eye, Vec3 windowPoint, float height, float backOffset);

    CameraRig& rig;
    CameraStateMachine& states;
    DanjiInitStackCameras& overlays;
    BuildingGestures& building;
    WindowGestures& window;
    PlanGestures& plan;

    std::vector<CameraParams> cameraStack;
    FocusedUnit unit;
};

}  // namespace plinth::danji
