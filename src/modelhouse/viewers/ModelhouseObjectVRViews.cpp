// The plan and window views of the type viewer.
#include "engine/async/Combinators.h"
#include "engine/async/Waits.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/net/TextureDownload.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "modelhouse/viewers/ModelhouseObjectVRData.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/viewers/WindowViewCameraController.h"

namespace plinth::modelhouse {
namespace {

using enum ModelhouseObjectVRUI::ObjectVRUIState;

// A 3D model fills four fifths of the view, a plan nine tenths.
constexpr float ModelFill = 0.8f, PlaneFill = 0.9f;
// A plan image's pixel is a thousandth of a unit.
constexpr float PlanUnitsPerPixel = 0.001f;
constexpr float ModelPitch = 315, ModelYaw = 210, PlanePitch = 270, PlaneYaw = 180;
constexpr float DollySeconds = 0.75f, ImageFadeSeconds = 0.7f, CrossfadeSeconds = 0.5f;
// The window was photographed for this vertical angle on a 9:16 screen; a wider screen needs more.
constexpr float WindowFieldOfView = 17.5f, WindowAspect = 16.f / 9;

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

bool ModelhouseObjectVRUI::HasPlanView(std::string_view roomType) const {
    return std::ranges::any_of(param.roomTypeTemplates, [&](const Ref<SceneObject>& model) {
        return model && model->Name().find(roomType) != std::string::npos;
    });
}

void ModelhouseObjectVRUI::CheckAndEnterPlanView(const std::string& roomType) {
    selectedRoomType = roomType;
    SetState(PlanView);
    SetText("hamberger_category_text", std::string(ModelhouseObjectVRData::GetCategory(roomType)));
    SetText("hamberger_roomtype_text", roomType);
    RemovePlaneViewObject();
    if (HasPlanView(roomType) || roomTypeTextures.contains(roomType))
        EnterPlanView(roomType);
    else
        tasks.Run(LoadRoomTypeTexture(roomType));
}

Task<> ModelhouseObjectVRUI::LoadRoomTypeTexture(std::string roomType) {
    SetLoading(true);
    const std::string base = DataProvider().Stage().AssetBundleEndPoint + "/modelhouse/roomtype_planview/" + roomType;
    const auto fetch = [](std::string url) -> Task<TexturePtr> {
        try {
            co_return co_await DownloadTexture(std::move(url), PixelFormat::RGBA8, Sampling::Flat());
        } catch (const std::exception& error) {
            Logger("ModelhouseObjectVRUI").WriteWarning("No plan image: {}", error.what());
        }
        co_return nullptr;
    };
    if (TexturePtr plan = co_await fetch(base + ".png"))
        roomTypeTextures.try_emplace(roomType, std::move(plan));
    if (TexturePtr measure = co_await fetch(base + "_measure.png"))
        roomTypeMeasureTextures.try_emplace(roomType, std::move(measure));
    SetLoading(false);
    if (state == PlanView && selectedRoomType == roomType)
        EnterPlanView(roomType);
}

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
        for (const Ref<SceneObject>& candidate : param.roomTypeTemplates)
            if (candidate && candidate->Name().find(roomType) != std::string::npos) {
                instance = &Instantiate(*candidate);
                break;
            }
    } else if (const auto plan = roomTypeTextures.find(roomType);
               plan != roomTypeTextures.end() && param.roomTypePlaneTemplate) {
        instance = &Instantiate(*param.roomTypePlaneTemplate);
        instance->SetLocalEulerAngles({0, -180, 0});
        instance->SetLocalScale(
            {float(plan->second->Width()) * PlanUnitsPerPixel, 1, float(plan->second->Height()) * PlanUnitsPerPixel});
        if (auto* renderer = instance->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
            renderer->OwnMaterial().SetTexture(property::BaseMap, plan->second);
        const auto measure = roomTypeMeasureTextures.find(roomType);
        if (const Ref<SceneObject> overlay = instance->FindChild("Measurements");
            overlay && measure != roomTypeMeasureTextures.end()) {
            if (auto* renderer = overlay->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
                renderer->OwnMaterial().SetTexture(property::BaseMap, measure->second);
            overlay->SetActive(false);
        }
    }
    if (!instance || !roomTypeRig || !ObjectCamera)
        return;
    planeViewObject = instance;
    instance->SetLayerRecursively(ModelHouseLayer::HoModel);

    SceneObject& frame = model ? instance->Require("Wall") : *instance;
    Bounds bounds;
    bool first = true;
    for (const Ref<MeshRenderer>& renderer : frame.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        if (first)
            bounds = renderer->WorldBounds();
        else
            bounds.Encapsulate(renderer->WorldBounds());
        first = false;
    }
    const float size = std::max(bounds.Size().x, bounds.Size().y), depth = bounds.Extents().z;
    const float fill = model ? ModelFill : PlaneFill;
    const float distance = size / std::tan(0.5f * ObjectCamera->lens.fieldOfView * Deg2Rad);
    // Framed by the screen's shape alone: scaled by the canvas as well, a plan would fill half a screen of half the
    // pixels and overflow one of more.
    const float farthest = (distance / fill + depth) / (2 * float(Screen::Width()) / float(Screen::Height()));

    roomTypeRig->SetDistanceMinMax(0.5f * farthest, farthest);
    roomTypeRig->AttachObjects(planeViewObject);
    roomTypeRig->SetPosition(0, 0);
    roomTypeRig->SetRotateX(model ? ModelPitch : PlanePitch);
    roomTypeRig->SetRotateY(model ? ModelYaw : PlaneYaw);
    roomTypeRig->SetTopViewAngle(PlanePitch, PlaneYaw);
    roomTypeRig->UpdateMoveOffset();
    roomTypeRig->SetUseRotate(model);
    if (model) {
        if (const Ref<SceneObject> viewButton = instance->FindChild("ViewButton")) {
            viewButton->SetLayer(ModelHouseLayer::ViewButton);
            viewButton->SetActive(true);
        }
        Show(instance->FindChild("Celling"), false);
    }
    instance->SetLocalPosition({roomType == "63A" ? -0.5f : 0, 0, 0});
}

void ModelhouseObjectVRUI::RemovePlaneViewObject() {
    if (planeViewObject)
        DestroyImmediate(planeViewObject);
    planeViewObject = nullptr;
}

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
    if (url == key)
        return;
    // Device back leaves the video page alone; its own close button ends it.
    UICollection().Open<ModelhouseWebViewUI>(
        ModelhouseWebViewUI::ModelhouseWebViewUIParam{.Interaction = param.endInteraction,
                                                      .screenType = ScreenType::PLINTH_SALE3DTOUR_VIEW_TYPE_INFORMATION,
                                                      .Url = url,
                                                      .MuteAmbientAudio = true,
                                                      .UseAutoRotation = true});
    Record(PinpointEventType::HS_SCREEN_CLICK,
           {{"button_name", "영상보기"}, {"section_name", state == PlanView ? "타입" : "전망"}});
}

// The window view needs a unit model to stand in; a floor plan has no eye and no window.
void ModelhouseObjectVRUI::OnClickWindowView() {
    if (!Clicked() || !planeViewObject || !planeViewObject->FindDescendant("EyePosition") ||
        !planeViewObject->FindDescendant("WindowView"))
        return;
    isTransitioning = true;
    ClearWindowViewTexture();
    tasks.Run(StartWindowView());
}

Task<> ModelhouseObjectVRUI::StartWindowView() {
    const int count = ModelhouseObjectVRData::GetWindowViewFloorCount(selectedRoomType);
    co_await LoadWindowViewTexture(selectedRoomType,
                                   ModelhouseObjectVRData::GetWindowViewFloorString(selectedRoomType, count - 1));
    objectFade.Stop();
    // The viewer may have closed meanwhile; its rig, switched off, would never call back.
    if (!roomTypeRig || !roomTypeRig->IsActiveAndEnabled() || state != PlanView) {
        isTransitioning = false;
        co_return;
    }
    roomTypeRig->EnterWindowView([this] { OnFinishEnterWindowViewFade(); }, DollySeconds);
    objectFade = tasks.Run(FadeEffect(ImageFadeSeconds));
}

Task<> ModelhouseObjectVRUI::FadeEffect(float seconds) {
    if (!objectTexture)
        co_return;
    float elapsed = 0;
    objectTexture->SetAlpha(1);
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
        objectTexture->SetAlpha(elapsed >= seconds ? 0 : 1 - elapsed / seconds);
    }
}

void ModelhouseObjectVRUI::OnFinishEnterWindowViewFade() {
    objectFade.Stop();
    if (objectTexture)
        objectTexture->SetAlpha(1);
    EnterWindowView();
    isTransitioning = false;
}

Task<> ModelhouseObjectVRUI::LoadWindowViewTexture(std::string roomType, std::string floor) {
    SetLoading(true);
    const auto& held = windowViewTextures[roomType];
    if (std::ranges::none_of(held, [&](const auto& entry) { return entry.first == floor; })) {
        try {
            const std::string url = DataProvider().Stage().AssetBundleEndPoint + "/modelhouse/windowview/" + roomType +
                                    "/" + floor + "f.jpg";
            auto texture = co_await DownloadTexture(url, PixelFormat::RGBA8, Sampling::Flat());
            auto& list = windowViewTextures[roomType];
            if (std::ranges::none_of(list, [&](const auto& entry) { return entry.first == floor; }))
                list.emplace_back(floor, std::move(texture));
        } catch (const std::exception& error) {
            Logger("ModelhouseObjectVRUI").WriteWarning("No window view: {}", error.what());
        }
    }
    SetLoading(false);
}

Task<> ModelhouseObjectVRUI::LoadWindowViewTextures(std::string roomType, std::vector<std::string> floors) {
    std::vector<Task<>> loads;
    loads.reserve(floors.size());
    for (std::string& floor : floors)
        loads.push_back(LoadWindowViewTexture(roomType, std::move(floor)));
    co_await WhenAll(std::move(loads));
}

void ModelhouseObjectVRUI::EnterWindowView() {
    if (!planeViewObject || !windowViewRoot)
        return;
    SceneObject& copy = Instantiate(*planeViewObject, windowViewRoot);
    windowViewObject = &copy;
    copy.SetLayerRecursively(ModelHouseLayer::HoModel);
    copy.SetLocalPosition({});
    copy.SetLocalRotation({});
    const Ref<SceneObject> eye = copy.FindDescendant("EyePosition");
    const Ref<SceneObject> window = copy.FindDescendant("WindowView");
    if (WindowViewCamera && eye) {
        WindowViewCamera->Object().SetPosition(eye->Position());
        WindowViewCamera->Object().SetRotation(eye->Rotation());
        const float ratio = float(Screen::Height()) / float(Screen::Width());
        WindowViewCamera->lens.fieldOfView =
            ratio >= WindowAspect ? WindowFieldOfView : WindowAspect / ratio * WindowFieldOfView;
    }
    Show(window, true);
    Show(copy.FindDescendant("Celling"), true);
    if (windowViewCameraController && eye && window)
        windowViewCameraController->Init(eye->EulerAngles(), *window);

    const int count = ModelhouseObjectVRData::GetWindowViewFloorCount(selectedRoomType);
    const std::string top = ModelhouseObjectVRData::GetWindowViewFloorString(selectedRoomType, count - 1);
    UpdateWindowViewTexture(top);
    if (windowViewSlider) {
        if (count > 1) {
            windowViewSlider->Object().SetActive(true);
            currentSlideValue = float(count - 1);
            windowViewSlider->SetRange(0, float(count - 1), true);
            windowViewSlider->SetValue(float(count - 1));
            std::vector<std::string> others(*ModelhouseObjectVRData::GetWindowViewFloors(selectedRoomType));
            others.pop_back();
            SetLoading(true);
            tasks.Run([](ModelhouseObjectVRUI& screen, Task<> all) -> Task<> {
                co_await std::move(all);
                screen.SetLoading(false);
            }(*this, LoadWindowViewTextures(selectedRoomType, std::move(others))));
        } else {
            windowViewSlider->Object().SetActive(false);
        }
    }
    SetText("Floor", top + "층");
    SetState(WindowView);
    if (notice)
        for (const Ref<SceneObject>& child : notice->Children())
            child->SetActive(child->Name() == selectedRoomType);
    Record(PinpointEventType::HS_SCREEN_VIEW, {{"section_name", "전망"}});
}

TexturePtr ModelhouseObjectVRUI::GetWindowViewtexture(const std::string& roomType, const std::string& floor) const {
    const auto found = windowViewTextures.find(roomType);
    if (found == windowViewTextures.end())
        return nullptr;
    for (const auto& [name, texture] : found->second)
        if (name == floor)
            return texture;
    return nullptr;
}

void ModelhouseObjectVRUI::UpdateWindowViewTexture(const std::string& floor) {
    if (!windowViewObject)
        return;
    if (const Ref<SceneObject> window = windowViewObject->FindDescendant("WindowView"))
        if (auto* renderer = window->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
            renderer->OwnMaterial().SetTexture(property::BaseMap, GetWindowViewtexture(selectedRoomType, floor));
}

void ModelhouseObjectVRUI::OnChangeWindowViewSlider(float value) {
    const int index = int(value);
    const std::string floor = ModelhouseObjectVRData::GetWindowViewFloorString(selectedRoomType, index);
    if (value != currentSlideValue && windowViewObject) {
        if (const Ref<SceneObject> window = windowViewObject->FindDescendant("WindowView")) {
            TexturePtr old;
            if (auto* renderer = window->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
                old = renderer->OwnMaterial().GetTexture(property::BaseMap);
            SceneObject& fading = Instantiate(*window, window->Parent());
            const Ref<SceneObject> fadingRef = &fading;
            windowViewEffects.emplace_back(tasks.Run(ChangeWindowEffect(fadingRef, old)), fadingRef);
        }
        Record(PinpointEventType::HS_SCREEN_CLICK,
               {{"section_name", "전망"}, {"button_name", "층드래그"}, {"status_value", floor}});
    }
    UpdateWindowViewTexture(floor);
    SetText("Floor", floor + "층");
    currentSlideValue = value;
}

// The copy lies on the window itself and is drawn after it, so it covers the new floor until it has faded.
Task<> ModelhouseObjectVRUI::ChangeWindowEffect(Ref<SceneObject> fadeWindow, TexturePtr texture) {
    auto* renderer = fadeWindow ? fadeWindow->TryGet<MeshRenderer>() : nullptr;
    const MaterialPtr fade = param.windowViewTransparentMaterial ? param.windowViewTransparentMaterial
                             : renderer                          ? renderer->SharedMaterial()
                                                                 : nullptr;
    if (!fade) {
        Destroy(fadeWindow);
        co_return;
    }
    MaterialPtr material = fade->Clone();
    material->SetTexture(property::BaseMap, texture);
    material->SetColor(colors::White);
    renderer->SetMaterial(material);
    float elapsed = 0;
    while (elapsed < CrossfadeSeconds) {
        co_await NextFrame();
        if (!fadeWindow)
            co_return;
        elapsed += Time::Delta();
        material->SetColor(Color{1, 1, 1, elapsed >= CrossfadeSeconds ? 0 : 1 - elapsed / CrossfadeSeconds});
    }
    Destroy(fadeWindow);
}

// Destroyed rather than only forgotten, so that their memory goes at once, whoever still holds them.
void ModelhouseObjectVRUI::ClearWindowViewTexture() {
    for (const auto& floors : std::views::values(windowViewTextures))
        for (const TexturePtr& image : std::views::values(floors))
            if (image)
                image->Destroy();
    windowViewTextures.clear();
}

void ModelhouseObjectVRUI::ReleaseWindowView() {
    for (auto& [routine, copy] : std::exchange(windowViewEffects, {})) {
        routine.Stop();
        Destroy(copy);
    }
    if (windowViewCameraController)
        windowViewCameraController->Release();
    if (windowViewObject)
        DestroyImmediate(windowViewObject);
    windowViewObject = nullptr;
    ClearWindowViewTexture();
}

void ModelhouseObjectVRUI::LeaveWindowView() {
    ReleaseWindowView();
    CheckAndEnterPlanView(selectedRoomType);
}

}  // namespace plinth::modelhouse
