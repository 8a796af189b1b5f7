#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/render/Material.h"
#include "framework/diagnostics/AnalyticsTypes.h"
#include "modelhouse/viewers/ModelhouseObjectVRPlanView.h"
#include "modelhouse/viewers/ModelhouseObjectVRWindowView.h"
#include "modelhouse/viewers/ObjectVRUIState.h"
#include "modelhouse/viewers/ViewerTarget.h"
#include "ui/core/ScreenUI.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plinth::inline engine {
class Camera;
class RawImage;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelhouseManager;
class ModelhouseResortTypeSelector;
class ModelhouseRoomTypeButton;
class ModelhouseRoomTypeTag;
class ObjectCameraController;

/// The type viewer of the model house: a full-screen model of the complex that the user orbits and filters by unit
/// type, the plan of one type (its 3D model, or a downloaded floor plan with measurements), and the view from that
/// type's window at a chosen floor. Device back steps out one view at a time.
class ModelhouseObjectVRUI : public ScreenUI, public IBackButtonEventReceiver {
public:
    using ObjectVRUIState = modelhouse::ObjectVRUIState;

    /// What a beacon hands over. The first model is the complex.
    struct ModelhouseObjectVRUIParam {
        std::function<void()> Interaction;
        std::vector<Ref<SceneObject>> modelTemplates;
        std::vector<Ref<SceneObject>> roomTypeTemplates;
        Ref<SceneObject> roomTypePlaneTemplate;
        MaterialPtr windowViewTransparentMaterial;
        Ref<SceneObject> enviromentObjects;
    };

    void Construct(ModelhouseManager& manager) { modelhouseManager = &manager; }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Do() override;
    void LastDo() override;
    void Close() override;
    void Release(ReleaseReason reason) override;
    void OnBackButtonEventReceived() override;
    bool CustomLifeCycle() const override { return false; }

    void OnDragBackground(const PointerEvent& event);
    void OnPointUpBackground(const PointerEvent& event);

    void CheckAndEnterPlanView(const std::string& roomType);
    /// Flips the filter of `roomType` without its telling the viewer, and shows or hides the type's parts here.
    void ToggleBottomRoomType(const std::string& roomType);
    void LeavePlanView() { EnterRoomTypeView(); }
    void OnClickWindowView();
    bool HasPlanView(std::string_view roomType) const { return planView.HasPlanView(roomType); }

    ObjectVRUIState State() const { return state; }
    const std::string& SelectedRoomType() const { return selectedRoomType; }
    bool IsTransitioning() const { return windowView.IsTransitioning(); }
    Ref<SceneObject> PlaneViewObject() const { return planView.PlaneViewObject(); }
    Ref<SceneObject> ResortObject() const { return resortObject; }
    Ref<ObjectCameraController> ResortRig() const { return resortRig; }
    Ref<ObjectCameraController> RoomTypeRig() const { return roomTypeRig; }
    Ref<ModelhouseRoomTypeTag> RoomTypeTag() const { return roomTypeTag; }
    const ViewerTarget& Target() const { return target; }
    /// Downloaded for this screen's lifetime: floor plans and measurements by type.
    const std::map<std::string, TexturePtr, std::less<>>& RoomTypeTextures() const {
        return planView.RoomTypeTextures();
    }

private:
    using Param = ModelhouseObjectVRUIParam;

    void InitCamera();
    void InitPlanView();
    void InitWindowView();
    void WireButtons();
    void CreateHambergerRoomTypeEntry();
    void CreateResortObject();
    void CreateDongTitle();
    void CreateRoomTypeButtons();
    void BeginTutorial();
    void EnterRoomTypeView();
    void LeaveRoomTypeView();
    void SetState(ObjectVRUIState next);
    void AddStateUI(std::string_view name, std::initializer_list<ObjectVRUIState> states);
    void OnUpdateBottomRoomType(const std::string& roomType, bool active);
    void OnChangeResoluton(int width, int height);
    void OnResortTopView();
    void OnMoveResortCamera();
    void OnClickBackButton();
    void OnClickZoom(bool in);
    void OnClickTopView();
    void OnClickHambergerMenu();
    void OnClickBackground();
    void OnClickTutorial();
    /// The list, and under it a catch of taps outside it that closes it.
    void ShowHambergerList(bool shown);
    void OnClickHambergerRoomType(const std::string& roomType);
    void SetLoading(bool shown);
    /// Plays the click, unless a view change is under way; then the control does nothing.
    bool Clicked();
    void Record(PinpointEventType type, EventAttributes attributes);

    /// The plan's controls, once it stands: a plan alone has no window to look out of.
    void OnEnterPlanView(bool model);
    void SetButtonActive(std::string_view name, bool active);
    void OnClickMeasure();
    void OnClickPlanview();
    void OnClickVR();
    void OnClickVideoPlay();

    /// The plans and window views downloaded since the viewer opened.
    void ReleasePictures();

    ModelhouseManager* modelhouseManager = nullptr;

    Ref<Camera> ObjectCamera;
    ViewerTarget target;
    Ref<RawImage> objectTexture;
    Ref<ObjectCameraController> resortRig, roomTypeRig;
    Ref<SceneObject> Loading, tutorial, touchIcon, cardinalPoints, hambergerList, backgroundButton, dongTitle;

    Param param;
    ObjectVRUIState state = ObjectVRUIState::None;
    std::string selectedRoomType;
    bool IsShowTutorial = false, resolutionHeld = false;
    int loads = 0;
    std::vector<std::pair<Ref<SceneObject>, std::vector<ObjectVRUIState>>> StateUI;
    std::vector<PointerEvent> DragEvents;

    Ref<SceneObject> resortObject;
    Ref<ModelhouseResortTypeSelector> ResortTypeSelector;
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> DongTitles;
    std::vector<Ref<ModelhouseRoomTypeButton>> BottomRoomTypeButtons;
    Ref<ModelhouseRoomTypeTag> roomTypeTag;
    std::vector<Ref<SceneObject>> hambergerEntries;

    ModelhouseObjectVRPlanView planView;
    ModelhouseObjectVRWindowView windowView;
};

}  // namespace plinth::modelhouse
