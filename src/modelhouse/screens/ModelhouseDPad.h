#pragma once

#include "engine/input/Input.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Camera;
class RectTransform;
}  // namespace plinth::inline engine

namespace plinth::inline framework {
class IInputManager;
}

namespace plinth::modelhouse {

class ModelhousePlayerController;
class TourControls;
class TourScene;

/// The floating joystick of the tour: where the first finger lands outside the buttons a pad appears under it, and
/// dragging away from its centre walks the avatar that way as the camera sees it, faster the further the finger goes.
class ModelhouseDPad : public ScreenUI {
public:
    struct ModelhouseDPadParam {
        Ref<ModelhousePlayerController> Player;
    };

    /// The pad walks as the scene's camera sees, and quiets the controls while it is held.
    void Construct(const TourScene& scene, TourControls& controls, IInputManager& input);

    /// How far from the centre the knob goes, in pixels of the authored screen.
    static constexpr float PadRadius = 225;
    /// The vector given to the avatar is this many times the finger's offset.
    static constexpr float OffsetToVelocity = 2;

    void Begin(const UIParam& param) override;
    void Close() override;

    /// Lets go of the pad. A touch-up leaves an automatic walk alone, since the tap that ends may just have begun it.
    void ReleaseDPad(bool stopAutomaticWalk = true);
    bool IsHeld() const { return isTouchDown; }
    /// The manager lets go of the pad as a form opens over the tour; nothing happens once the pad has closed.
    void OnReleaseDPadEvent();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTouchDown(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    void OnTouchDrag(const Touch& touch);
    void OnHide(bool hide);
    Vec3 CompassPosition() const;

    Ref<RectTransform> Compass, Indicator, DPadRect;
    Ref<Camera> Camera;
    Ref<ModelhousePlayerController> Player;
    Vec3 PivotPoint, TargetPoint;
    const TourScene* tourScene = nullptr;
    TourControls* tourControls = nullptr;
    IInputManager* inputManager = nullptr;
    bool isTouchDown = false;
    bool listening = false;
    /// From `Begin` to `Close`.
    bool open = false;
};

}  // namespace plinth::modelhouse
