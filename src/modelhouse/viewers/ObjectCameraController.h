#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <span>

namespace plinth::modelhouse {

/// Orbit rig of a full-screen model viewer. It never moves the camera: it turns, tilts, pans and moves the model in
/// front of it. `objectPosition` is the model's offset point (local x and y the pan, local z the distance),
/// `rotateXAxis` under it the pitch pivot, `rotateYAxis` under that the yaw pivot, and the model hangs under the yaw
/// pivot. One finger turns and tilts, two fingers pinch or pan, the wheel zooms; buttons step through zoom levels and
/// toggle a top view. The owner hands it the drags of its viewport once a frame; it reads no touches itself.
class ObjectCameraController : public Component {
public:
    using Callback = std::function<void()>;

    void Describe(Fields& fields) override;

    /// The frame's drags, one per moving finger, in arrival order.
    void UpdateController(std::span<const PointerEvent> events);
    void AttachObjects(const Ref<SceneObject>& model, const Ref<SceneObject>& environment = {});
    /// Back to the pan centre and the angles the template gave.
    void Reset();

    void IncreaseZoomLevel();
    void DecreaseZoomLevel();
    void SetZoomLevelRange(int max) { maxZoomLevel = currentZoomLevel = max; }
    void ApplyZoomLevel();

    /// Into the top view, or back to where the last one began when the model still lies in it.
    void TopView();
    bool IsTopView() const;
    bool IsNearView() const;
    /// Moves the model up to the camera over `seconds`, then puts it back and calls `onFinish`. Replaces any move.
    void EnterWindowView(Callback onFinish, float seconds);
    /// True while a zoom step, top-view move, rollback or dolly runs; gestures, zoom steps and the top view wait.
    bool IsMoving() const { return moving; }

    void SetTopViewAngle(float x, float y) { TopViewTargetAngleX = x, TopViewTargetAngleY = y; }
    void SetTopViewDist(float dist) { TopViewTargetDist = dist; }
    void SetTopViewOffset(float x, float y) { TopViewOffsetX = x, TopViewOffsetY = y; }
    void SetDistanceMin(float min) { distanceMinMax.x = min; }
    void SetDistanceMax(float max) { distanceMinMax.y = max; }
    void SetDistanceMinMax(float min, float max) { distanceMinMax = {min, max}; }
    /// Pan position; the distance stays.
    void SetPosition(float x, float y);
    /// Distance; the pan stays.
    void SetDistance(float dist);
    void SetWorldPosition(float x, float y, float z);
    void SetRotateX(float x);
    void SetRotateY(float y);
    /// The pan box is centred on the current pan position.
    void UpdateMoveOffset();
    void SetOnTopViewCallback(Callback callback) { OnTopView = std::move(callback); }
    void SetOnMoveCallback(Callback callback) { OnMove = std::move(callback); }
    void SetEnable(bool enable) { Enable = enable; }
    void SetUseRotate(bool use) { UseRotate = use; }
    void Active(bool active) { isActive = active; }

    float Distance() const;
    float PitchAngle() const;
    float YawAngle() const;

    Ref<SceneObject> objectPosition, rotateXAxis, rotateYAxis;
    /// Pitch limits in degrees, against the pitch pivot's angle in [0, 360).
    Vec2 xAngleMinMax{0, 90};
    Vec2 distanceMinMax{1, 20};
    /// Half the size of the pan box.
    Vec2 moveBoundary{1, 1};
    /// Degrees per pixel of drag.
    float rotateSpeed = 1;
    /// Pan units per pixel of drag.
    float moveSpeed = 0.01f;
    /// Distance per pixel of pinch.
    float zoomSpeed = 0.5f;
    /// Turning, tilting and panning off; the distance still zooms.
    bool IsOnlyZoomByFOV = false;

    float TopViewTargetAngleX = 270, TopViewTargetAngleY = 90;
    float TopViewOffsetX = 0, TopViewOffsetY = 0;
    /// -1 uses the distance maximum.
    float TopViewTargetDist = -1;
    Callback OnTopView, OnMove;
    bool UseRotate = true;
    bool UsePreset = true;
    /// Gestures on or off; moves that have begun go on.
    bool Enable = true;
    /// Zoom steps; 0 is the nearest.
    int maxZoomLevel = 0, currentZoomLevel = 0;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

private:
    void UpdateRotate(std::span<const PointerEvent> events);
    void UpdateZoomAndPan(std::span<const PointerEvent> events);
    void UpdateZoom(float delta);
    void UpdatePosition(Vec2 delta);
    void StartMove(Task<> move);
    /// The level that the current distance lies at, without the rounding noise of the division.
    float CurrentLevel() const;

    Task<> ZoomEase();
    Task<> ChangeTopView();
    Task<> RollbackTopView();
    Task<> WindowViewDolly(Callback onFinish, float seconds);

    /// Pan centre (x, y) and the distance maximum (z).
    Vec3 moveOffset;
    /// The pitch (x) and yaw (y) that `Reset` returns to.
    Vec3 preset;
    Ref<SceneObject> modelObject, enviromentObjects;
    float PrevAngleX = -1, PrevAngleY = -1;
    Vec3 PrevPosition;
    float currentDistance = 20;
    float yAngleDelta = 0, xAngleDelta = 0, distanceDelta = 0;
    bool isActive = true;
    TaskHandle cameraBlendingRoutine;
    /// Cleared by a move as it ends, and when the rig is switched off, which stops its moves.
    bool moving = false;
};

/// Where a value lies between `from` and `to` in steps of the same size, truncated to three decimals after rounding to
/// five, so that a distance a hair off a step counts as that step.
float ZoomLevelOf(float distance, float from, float to, int steps);

}  // namespace plinth::modelhouse
