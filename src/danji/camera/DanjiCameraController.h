/*
 * Declares the component that implements `IDanjiCameraController`, so that callers need only the
 * interface. `Construct` brings in the input first, `Begin` prepares the first view, and the focus
 * and unfocus calls ask for the later ones. The authored numbers sit in `settings`, while `parts`
 * points to a type that this header leaves undefined.
 */
#pragma once

#include "danji/camera/DanjiCameraSettings.h"
#include "danji/camera/IDanjiCameraController.h"
#include "engine/scene/Component.h"

#include <memory>

namespace plinth::inline framework {
class IInputManager;
}

namespace plinth::danji {

/// Moves the main camera of the complex scene between its views and turns touches into each view's gestures. Its object
/// also carries the `Camera` and the `DanjiInitStackCameras`.
class DanjiCameraController final : public Component, public IDanjiCameraController {
public:
    // Defined out of line like the destructor: `parts` points to a type that is incomplete here,
    // and a `unique_ptr` can delete only a complete one.
    DanjiCameraController();
    ~DanjiCameraController() override;

    /// Comes before any other call.
    void Construct(IInputManager& input);
    void Describe(Fields& fields) override;

    DanjiCameraState GetState() const override;
    DanjiCameraState GetPrevState() const override;
    bool IsStateChanging() const override;

    Camera& GetCamera() const override;
    Vec3 Position() const override;
    Quat Rotation() const override;
    Vec3 Pivot() const override;
    Vec3 TargetPosition() const override;
    Bounds GetViewBounds() const override;
    float CalcWindowFocusFovAngle(DanjiCameraState state) const override;

    void Begin(float danjiMaxHeight, bool initIntroView) override;
    void BeginIntroView() override;
    void Do() override;
    void LastDo() override;
    void SetDanjiCenter(Vec3 center) override;

    // The callback runs only when the glide has arrived, so whatever it captures must still be
    // alive then.
    void ForcePivotTo(Vec3 pivot, std::function<void()> arrived) override;

    void FocusDong(Vec3 pivot, const Bounds& bounds) override;
    void UnfocusDong() override;
    void DongViewMoveTo(Vec3 position, Vec3 normal) override;
    bool IsDongViewMoveInterp() const override;
    void SetActiveDongViewDIM(bool active) override;
    void SetActiveHoPanelCamera(bool isOn) override;

    // `hoBounds` is a function, not a box, so the interior can be measured later than this call.
    // What it captures must last as long as it may be asked.
    void FocusHoWindowPoint(Vec3 eye, Vec3 window, float yPosition, const Bounds& dongBounds,
                            const Ref<DanjiHoRenderer>& ho, std::function<Bounds()> hoBounds) override;
    void UnfocusHoWindowPoint() override;
    void MoveToWindowViewPoint(Vec3 position, Vec3 lookAt, float yPosition) override;
    // Passes no ownership: the interface's destructor is protected, so the tour cannot be deleted
    // through this pointer.
    void SetDanjiHoTourController(IDanjiHoTourController* tour) override;

    void FocusHoDetail(const Bounds& bounds, bool save) override;
    void UnfocusHoDetail() override;
    bool ChangeHoDetailZoomState(bool zoom) override;

    void ResetChangeStartTime() override;
    void SetStateChangeSpeed(float value) override;

    void FocusItemDanjiView(Vec3 center, float height, Vec3 front) override;
    void UnfocusItemDanjiView() override;
    void FocusItemDongView(Vec3 window, Vec3 front) override;

private:
    struct Parts;

    void UpdateView();

    DanjiCameraSettings settings;
    std::unique_ptr<Parts> parts;
};

}  // namespace plinth::danji
