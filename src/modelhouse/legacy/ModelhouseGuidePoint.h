#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "modelhouse/core/ModelhouseTypes.h"

#include <functional>

namespace plinth::inline engine {
class RectTransform;
}

namespace plinth::inline framework {
class IInputManager;
}

namespace plinth::modelhouse {

class ICameraControlEvent;
class ModelhouseZoneSpot;
class TourScene;
class TourStations;

/// A marker of the walk-through that spins and bobs over one zone, with a button under it. It shows only while the
/// avatar stands in its zone, and hides while the avatar walks by itself or a first-person camera rule holds. Tapping
/// the marker or its button calls back whoever registered it.
class ModelhouseGuidePoint : public Component {
public:
    using ClickAction = std::function<void(ModelhouseGuidePoint&)>;

    void Construct(IInputManager& input, TourStations& stations, const TourScene& scene) {
        inputManager = &input;
        tourStations = &stations;
        tourScene = &scene;
    }
    void Describe(Fields& fields) override;

    /// Hides the marker until its zone is entered.
    void Begin();
    void RegisterEvent(ClickAction onClick);
    void UnregisterEvent();
    void SetActiveState(bool pre, bool next);
    void Do();

    void OnChangePlayerState(ModelhousePlayerState pre, ModelhousePlayerState next);
    void OnChangeZone(const Ref<ModelhouseZoneSpot>& prev, const Ref<ModelhouseZoneSpot>& next);
    void OnAddCameraControlEvent(ICameraControlEvent* controlEvent);
    void OnRemoveCameraControlEvent(ICameraControlEvent* controlEvent);
    void OnTouchDown(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    void OnTryButtonClick();

    bool IsInZone() const;

    Ref<SceneObject> MovePoint;
    std::string OwnerZone;
    /// Degrees about the vertical, the way to look from `MovePoint`.
    float LookAtAngle = 0;

private:
    bool HitsMarker() const;

    Ref<SceneObject> Modeling;
    Ref<RectTransform> TryButton;
    float TryButtonHeight = 0;
    bool IsTouchDown = false;
    float PingpongTime = 0;
    ModelhousePlayerState PlayerState = ModelhousePlayerState::Idle;
    Ref<ModelhouseZoneSpot> ZoneSpot;
    ClickAction OnClick;
    IInputManager* inputManager = nullptr;
    TourStations* tourStations = nullptr;
    const TourScene* tourScene = nullptr;
};

}  // namespace plinth::modelhouse
