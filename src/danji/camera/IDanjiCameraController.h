#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/math/Rotation.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace plinth::inline engine {
class Camera;
}

namespace plinth::danji {

class DanjiHoRenderer;

/// The walk-through of a unit, as the camera sees it.
class IDanjiHoTourController {
public:
    /// A stride is under way.
    virtual bool MoveByTouch() const = 0;
    /// Where the eye stands this frame.
    virtual Vec3 NextPosition() = 0;

protected:
    ~IDanjiHoTourController() = default;
};

/// The complex camera, as everything else sees it. Only the scene controller moves it between views.
class IDanjiCameraController {
public:
    virtual DanjiCameraState GetState() const = 0;
    virtual DanjiCameraState GetPrevState() const = 0;
    virtual bool IsStateChanging() const = 0;
    bool IsTransitioning(DanjiCameraState previous, DanjiCameraState next) const {
        return IsStateChanging() && GetPrevState() == previous && GetState() == next;
    }

    virtual Camera& GetCamera() const = 0;
    virtual Vec3 Position() const = 0;
    virtual Quat Rotation() const = 0;
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    virtual Vec3 Pivot() const = 0;
    /// Where the present change of view ends.
    virtual Vec3 TargetPosition() const = 0;
    /// A rough box around what is in view.
    virtual Bounds GetViewBounds() const = 0;
    /// In degrees.
    virtual float CalcWindowFocusFovAngle(DanjiCameraState state) const = 0;

    /// Prepares the fly-in, or else a start straight into a building or unit.
    virtual void Begin(float danjiMaxHeight, bool initIntroView) = 0;
    virtual void BeginIntroView() = 0;
    virtual void Do() = 0;
    virtual void LastDo() = 0;
    virtual void SetDanjiCenter(Vec3 center) = 0;

    /// Glides the complex view's pivot to a point, then calls `arrived`.
    virtual void ForcePivotTo(Vec3 pivot, std::function<void()> arrived) = 0;

    virtual void FocusDong(Vec3 pivot, const Bounds& bounds) = 0;
    virtual void UnfocusDong() = 0;
    /// Slides the building view to another point of the facade.
    virtual void DongViewMoveTo(Vec3 position, Vec3 normal) = 0;
    virtual bool IsDongViewMoveInterp() const = 0;
    virtual void SetActiveDongViewDIM(bool active) = 0;
    virtual void SetActiveHoPanelCamera(bool isOn) = 0;

    /// `hoBounds` gives the box of the unit's interior, whose crossing the flights announce.
    virtual void FocusHoWindowPoint(Vec3 eye, Vec3 window, float yPosition, const Bounds& dongBounds,
                                    const Ref<DanjiHoRenderer>& ho, std::function<Bounds()> hoBounds) = 0;
    virtual void UnfocusHoWindowPoint() = 0;
    virtual void MoveToWindowViewPoint(Vec3 position, Vec3 lookAt, float yPosition) = 0;
    /// Null when the window view is left.
    virtual void SetDanjiHoTourController(IDanjiHoTourController* tour) = 0;

    virtual void FocusHoDetail(const Bounds& bounds, bool save) = 0;
    virtual void UnfocusHoDetail() = 0;
    /// False while an earlier zoom still runs.
    virtual bool ChangeHoDetailZoomState(bool zoom) = 0;

    virtual void ResetChangeStartTime() = 0;
    /// Holds until the camera is back in the complex view.
    virtual void SetStateChangeSpeed(float value) = 0;

    /// The pose for a picture of a listing: the building at `center`, raised by `height`, seen from its `front`.
    virtual void FocusItemDanjiView(Vec3 center, float height, Vec3 front) = 0;
    virtual void UnfocusItemDanjiView() = 0;
    /// The same for one window, from the building view only; `UnfocusDong` leads out of it.
    virtual void FocusItemDongView(Vec3 window, Vec3 front) = 0;

protected:
    ~IDanjiCameraController() = default;
};

}  // namespace plinth::danji
