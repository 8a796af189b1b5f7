// The type viewer's plan of one type.
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/net/TextureDownload.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "modelhouse/viewers/ModelhouseObjectVRData.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "modelhouse/viewers/ObjectCameraController.h"

namespace plinth::modelhouse {
namespace {

using enum ModelhouseObjectVRUI::ObjectVRUIState;

// A 3D model fills four fifths of the view, a plan nine tenths.
constexpr float ModelFill = 0.8f, PlaneFill = 0.9f;
// A plan image's pixel is a thousandth of a unit.
constexpr float PlanUnitsPerPixel = 0.001f;
// Angles handed to the rig's SetRotateX and SetRotateY: a model opens at 315 by 210, an image at
// 270 by 180. The image's pair is also the top view of both.
constexpr float ModelPitch = 315, ModelYaw = 210, PlanePitch = 270, PlaneYaw = 180;

// Takes null, so the result of a FindChild that found nothing can be passed straight in.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

// Matches by substring: "84A" is found in a template named "Unit_84A". CreatePlaneViewObject
// applies the same test, and the two must agree, or a type could count as a model and yet get no
// instance.
bool ModelhouseObjectVRUI::HasPlanView(std::string_view roomType) const {
    return std::ranges::any_of(param.roomTypeTemplates, [&](const Ref<SceneObject>& model) {
        return model && model->Name().find(roomType) != std::string::npos;
    });
}

// The type and the state are set before a download starts, because LoadRoomTypeTexture compares
// both when it ends to tell whether its plan is still wanted.
void ModelhouseObjectVRUI::CheckAndEnterPlanView(const std::string& roomType) {
    selectedRoomType = roomType;
    SetState(PlanView);
    SetText("hamberger_category_text", std::string(ModelhouseObjectVRData::GetCategory(roomType)));
    SetText("hamberger_roomtype_text", roomType);
    RemovePlaneViewObject();
    // A plan download that failed left nothing in roomTypeTextures, so choosing the type again
    // tries once more.
    if (HasPlanView(roomType) || roomTypeTextures.contains(roomType))
        EnterPlanView(roomType);
    else
        tasks.Run(LoadRoomTypeTexture(roomType));
}

// Takes the type by value, as the coroutine still needs it after its awaits, when the caller's
// string may have changed.
Task<> ModelhouseObjectVRUI::LoadRoomTypeTexture(std::string roomType) {
    SetLoading(true);
    const std::string base = DataProvider().Stage().AssetBundleEndPoint + "/modelhouse/roomtype_planview/" + roomType;
    // Turns a failed download into null, so that SetLoading(false) below is still reached. The
    // lambda captures nothing and takes the URL by value, so its coroutine depends on no local of
    // this one.
    const auto fetch = [](std::string url) -> Task<TexturePtr> {
        try {
            co_return co_await DownloadTexture(std::move(url), PixelFormat::RGBA8, Sampling::Flat());
        } catch (const std::exception& error) {
            Logger("ModelhouseObjectVRUI").WriteWarning("No plan image: {}", error.what());
        }
        co_return nullptr;
    };
    // try_emplace keeps the picture already held when two downloads of one type overlap.
    if (TexturePtr plan = co_await fetch(base + ".png"))
        roomTypeTextures.try_emplace(roomType, std::move(plan));
    if (TexturePtr measure = co_await fetch(base + "_measure.png"))
        RoomTypeMeasureTextures.try_emplace(roomType, std::move(measure));
    SetLoading(false);
    // Another type or state may have been chosen meanwhile; the pictures then stay held for later,
    // but no plan is built.
    if (state == PlanView && selectedRoomType == roomType)
        EnterPlanView(roomType);
}

// Reached directly when a model or picture is at hand, otherwise after the download. If that
// failed, no plan appears, yet the buttons are still set and the view recorded.
void ModelhouseObjectVRUI::EnterPlanView(const std::string& roomType) {
    CreatePlaneViewObject(roomType);
    const bool model = HasPlanView(roomType);
    // A plan alone has no window to look out of.
    for (const char* name : {"planview_button", "vr_button", "videoplay_button", "windowview_button"})
        SetButtonActive(name, model);
    Show(cardinalPoints, false);
    Record(PinpointEventType::HS_SCREEN_VIEW, {{"section_name", "타입"}});
}

// A type chosen again while its plan downloads builds its plan a second time; the first must not stay behind.
void ModelhouseObjectVRUI::CreatePlaneViewObject(const std::string& roomType) {
    RemovePlaneViewObject();
    SceneObject* instance = nullptr;
    const bool model = HasPlanView(roomType);
    if (model) {
        // The first match wins, so where several names contain the type, the order of the
        // templates decides.
        for (const Ref<SceneObject>& candidate : param.roomTypeTemplates)
            if (candidate && candidate->Name().find(roomType) != std::string::npos) {
                instance = &Instantiate(*candidate);
                break;
            }
    } else if (const auto plan = roomTypeTextures.find(roomType);
               plan != roomTypeTextures.end() && param.roomTypePlaneTemplate) {
        instance = &Instantiate(*param.roomTypePlaneTemplate);
        instance->SetLocalEulerAngles({0, -180, 0});
        // Width goes to x and height to z: an image of 2000 by 1500 pixels gives a scale of 2 by
        // 1.5, which keeps its proportions.
        instance->SetLocalScale(
            {float(plan->second->Width()) * PlanUnitsPerPixel, 1, float(plan->second->Height()) * PlanUnitsPerPixel});
        if (auto* renderer = instance->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
            renderer->OwnMaterial().SetTexture(property::BaseMap, plan->second);
        if (const Ref<SceneObject> overlay = instance->FindChild("Measurements")) {
            // Without its picture the overlay would cover the plan with its bare material, so the plan goes without
            // one, and the measure button finds nothing to show.
            const auto measure = RoomTypeMeasureTextures.find(roomType);
            if (measure == RoomTypeMeasureTextures.end()) {
                DestroyImmediate(overlay);
            } else {
                if (auto* renderer = overlay->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
                    renderer->OwnMaterial().SetTexture(property::BaseMap, measure->second);
                // Starts hidden, so the first press of the measure button shows it.
                overlay->SetActive(false);
            }
        }
    }
    if (!instance || !roomTypeRig || !ObjectCamera)
        return;
    planeViewObject = instance;
    instance->SetLayerRecursively(ModelHouseLayer::HoModel);

    // A model is measured by its "Wall" part alone, so whatever else it holds does not change the
    // framing.
    SceneObject& frame = model ? instance->Require("Wall") : *instance;
    Bounds bounds;
    bool first = true;
    // Inactive renderers count too, which takes in the measurement overlay hidden above. The first
    // box starts the bounds, so that they cover the renderers and nothing else.
    for (const Ref<MeshRenderer>& renderer : frame.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        if (first)
            bounds = renderer->WorldBounds();
        else
            bounds.Encapsulate(renderer->WorldBounds());
        first = false;
    }
    // Taken before the rig receives the object and turns, so the boxes describe the instance as it
    // was created.
    const float size = std::max(bounds.Size().x, bounds.Size().y), depth = bounds.Extents().z;
    const float fill = model ? ModelFill : PlaneFill;
    // Twice the distance at which the size just spans the lens's angle, since the half size was
    // not used; the 2 in the divisor below makes up for it.
    const float distance = size / std::tan(0.5f * ObjectCamera->lens.fieldOfView * Deg2Rad);
    // Framed by the screen's shape alone, as the camera's picture does not depend on the pixels: divided by the
    // canvas's scale as well (pixels to a unit of the interface), a plan would take half its share of a screen of half
    // the reference's pixels and reach past the edges of one of more. So is 63A's offset below; see docs/modelhouse.md.
    const float farthest = (distance / fill + depth) / (2 * float(Screen::Width()) / float(Screen::Height()));

    // With a model of size 10 and half depth 1, a 60 degree lens and a 1080 by 1920 screen,
    // distance is 17.3 and farthest (17.3 / 0.8 + 1) / 1.125, about 20.1; the nearest is half
    // that, about 10.1.
    roomTypeRig->SetDistanceMinMax(0.5f * farthest, farthest);
    roomTypeRig->AttachObjects(planeViewObject);
    roomTypeRig->SetPosition(0, 0);
    roomTypeRig->SetRotateX(model ? ModelPitch : PlanePitch);
    roomTypeRig->SetRotateY(model ? ModelYaw : PlaneYaw);
    roomTypeRig->SetTopViewAngle(PlanePitch, PlaneYaw);
    roomTypeRig->UpdateMoveOffset();
    // Turning is left to models; an image is flat and stays seen from above.
    roomTypeRig->SetUseRotate(model);
    if (model) {
        if (const Ref<SceneObject> viewButton = instance->FindChild("ViewButton")) {
            // Must follow SetLayerRecursively, which put the button on the model's layer with
            // everything else.
            viewButton->SetLayer(ModelHouseLayer::ViewButton);
            viewButton->SetActive(true);
        }
        // Hidden so that the rooms can be seen from above; the window view shows it again on its
        // own copy.
        Show(instance->FindChild("Celling"), false);
    }
    // Replaces whatever local position the template brought: 63A sits half a unit along x, the
    // other types at the origin.
    instance->SetLocalPosition({roomType == "63A" ? -0.5f : 0, 0, 0});
}

// May be called with no plan shown, as happens when CheckAndEnterPlanView has removed it and
// CreatePlaneViewObject calls this again.
void ModelhouseObjectVRUI::RemovePlaneViewObject() {
    if (planeViewObject)
        DestroyImmediate(planeViewObject);
    planeViewObject = nullptr;
}

// A button carries two faces as children, "active" and "deactive", and one of them shows. A name
// that is not found is ignored.
void ModelhouseObjectVRUI::SetButtonActive(std::string_view name, bool active) {
    const Ref<SceneObject> button = Object().FindDescendant(name);
    if (!button)
        return;
    const Ref<SceneObject> shown = button->FindChild(active ? "active" : "deactive");
    Show(button->FindChild("active"), active);
    Show(button->FindChild("deactive"), !active);
    if (Button* control = button->TryGet<Button>()) {
        control->SetInteractable(active);
        // The face that shows is the one that answers a press.
        if (shown)
            if (Graphic* face = shown->TryGet<Graphic>())
                control->SetTargetGraphic(face);
    }
}

void ModelhouseObjectVRUI::OnClickMeasure() {
    if (!Clicked())
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "측정"}});
    // The press is recorded even when there is no overlay to toggle, as with a plan whose
    // measurement picture was not downloaded.
    if (planeViewObject)
        if (const Ref<SceneObject> overlay = planeViewObject->FindChild("Measurements"))
            overlay->SetActive(!overlay->ActiveSelf());
}

void ModelhouseObjectVRUI::OnClickPlanview() {
    if (!Clicked())
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "수직적뷰"}});
    if (roomTypeRig)
        roomTypeRig->TopView();
}

void ModelhouseObjectVRUI::OnClickVR() {
    if (!Clicked())
        return;
    Record(PinpointEventType::HS_SCREEN_CLICK, {{"button_name", "VR보기"}});
    const std::string key = "$str_ModelhouseTypeVR_" + selectedRoomType;
    const std::string url = GetStringByKey(key);
    // A lookup that gives back the key itself means the type has no page: for 63A that is
    // "$str_ModelhouseTypeVR_63A". The press has been recorded by then.
    if (url == key)
        return;
    UICollection().Open<ModelhouseWebViewUI>(ModelhouseWebViewUI::ModelhouseWebViewUIParam{
        .screenType = ScreenType::PLINTH_SALE3DTOUR_VIEW_TYPE_INFORMATION, .Url = url, .UseBackButton = true});
}

void ModelhouseObjectVRUI::OnClickVideoPlay() {
    if (!Clicked())
        return;
    const std::string key = "$str_ModelhouseTypeCGMoviePage_" + selectedRoomType;
    const std::string url = GetStringByKey(key);
    // Returns before the record below, so here a press is recorded only when there is a page to
    // open.
    if (url == key)
        return;
    // Device back leaves the video page alone; its own close button ends it.
    UICollection().Open<ModelhouseWebViewUI>(
        ModelhouseWebViewUI::ModelhouseWebViewUIParam{.Interaction = param.Interaction,
                                                      .screenType = ScreenType::PLINTH_SALE3DTOUR_VIEW_TYPE_INFORMATION,
                                                      .Url = url,
                                                      .MuteAmbientAudio = true,
                                                      .UseAutoRotation = true});
    Record(PinpointEventType::HS_SCREEN_CLICK,
           {{"button_name", "영상보기"}, {"section_name", state == PlanView ? "타입" : "전망"}});
}

void ModelhouseObjectVRUI::OnClickWindowView() {
    // The plan may be null or an image; Start checks for that and then does nothing.
    if (Clicked())
        windowView.Start(selectedRoomType, planeViewObject, param.windowViewTransparentMaterial);
}

}  // namespace plinth::modelhouse
