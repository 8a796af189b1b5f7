/*
 * Leads from a unit model's plan to the view from its window, where a slider changes the floor.
 * Start downloads the top floor's photograph, then the rig dollies while the viewer's picture
 * fades; the rig's callback leads to EnterWindowView, which copies the model, puts the camera at
 * its eye and fetches the other floors. The downloads fill WindowViewTextures, from which the
 * slider's handler takes its pictures. Attach must come first, as it stores the screen, provider
 * and host that the later steps use. Release removes the view once laid out, while Stop ends the
 * running tasks.
 */
#include "modelhouse/viewers/ModelhouseObjectVRWindowView.h"

#include "engine/async/Combinators.h"
#include "engine/async/Waits.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/Logger.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/net/TextureDownload.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/viewers/ModelhouseObjectVRData.h"
#include "modelhouse/viewers/ObjectCameraController.h"
#include "modelhouse/viewers/WindowViewCameraController.h"
#include "ui/core/WidgetOwner.h"

namespace plinth::modelhouse {
namespace {

// The picture's fade is a little shorter than the dolly, so it is fully gone before the rig is due
// to call back.
constexpr float DollySeconds = 0.75f, ImageFadeSeconds = 0.7f, CrossfadeSeconds = 0.5f;
// The window was photographed for this vertical angle on a 9:16 screen; a wider screen needs more.
constexpr float WindowFieldOfView = 17.5f, WindowAspect = 16.f / 9;

}  // namespace

// The owner and the provider are kept as plain pointers, so both must outlive the use of this
// object.
void ModelhouseObjectVRWindowView::Attach(WidgetOwner& owner, const PlinthDataProvider& data, Camera* objectCamera,
                                          Ref<RawImage> image, Ref<ObjectCameraController> rig, Host given) {
    screen = &owner;
    provider = &data;
    host = std::move(given);
    objectTexture = std::move(image);
    roomTypeRig = std::move(rig);
    windowViewRoot = owner.Object().FindDescendant("windowview_root");
    notice = owner.Object().FindDescendant("notice");
    WindowViewSlider = owner.Find<Slider>("Slider");
    // The listener captures this object, which must therefore stay alive as long as the slider can
    // report a change.
    if (WindowViewSlider)
        WindowViewSlider->valueChanged.Add(&owner, [this](float value) { OnChangeWindowViewSlider(value); });
    WindowViewCamera = owner.Find<Camera>("windowview_camera");
    if (objectCamera && WindowViewCamera) {
        WindowViewCamera->overlay = true;
        // A second Attach with the same cameras would put the window camera on the stack twice.
        objectCamera->stack.push_back(WindowViewCamera);
    }
    WindowViewCameraController = owner.Find<modelhouse::WindowViewCameraController>("windowview_camera");
}

// The window view needs a unit model to stand in; a floor plan has no eye and no window.
void ModelhouseObjectVRWindowView::Start(const std::string& roomType, const Ref<SceneObject>& plan,
                                         MaterialPtr crossfade) {
    if (!plan || !plan->FindDescendant("EyePosition") || !plan->FindDescendant("WindowView"))
        return;
    // The coroutine and the layout that follows read these members, not the arguments, so they are
    // set before anything runs.
    SelectedRoomType = roomType;
    PlaneViewObject = plan;
    WindowViewTransparentMaterial = std::move(crossfade);
    isTransitioning = true;
    // Photographs of the previous visit go even when the type is the same, so each start downloads
    // its top floor again.
    ClearWindowViewTexture();
    tasks.Run(StartWindowView());
}

Task<> ModelhouseObjectVRWindowView::StartWindowView() {
    // Floors are indexed from 0, so count - 1 is the top one. It alone is awaited, and the view
    // can open without waiting for the others.
    const int count = ModelhouseObjectVRData::GetWindowViewFloorCount(SelectedRoomType);
    co_await LoadWindowViewTexture(SelectedRoomType,
                                   ModelhouseObjectVRData::GetWindowViewFloorString(SelectedRoomType, count - 1));
    // A fade left from an earlier start would otherwise go on writing the picture's alpha beside
    // the new one.
    objectFade.Stop();
    // The viewer may have closed meanwhile; its rig, switched off, would never call back.
    if (!roomTypeRig || !roomTypeRig->IsActiveAndEnabled() || !host.planShown()) {
        // Cleared here because the callback that would clear it is not handed to the rig on this
        // path.
        isTransitioning = false;
        co_return;
    }
    roomTypeRig->EnterWindowView([this] { OnFinishEnterWindowViewFade(); }, DollySeconds);
    objectFade = tasks.Run(FadeEffect(ImageFadeSeconds));
}

Task<> ModelhouseObjectVRWindowView::FadeEffect(float seconds) {
    if (!objectTexture)
        co_return;
    float elapsed = 0;
    objectTexture->SetAlpha(1);
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // With 0.7 seconds, the alpha is 0.5 after 0.35. The last frame may overshoot, and the
        // test then gives exactly 0 instead of a negative value.
        objectTexture->SetAlpha(elapsed >= seconds ? 0 : 1 - elapsed / seconds);
    }
}

void ModelhouseObjectVRWindowView::OnFinishEnterWindowViewFade() {
    // Stopped before the alpha is restored, or a step of the fade still to come could dim the
    // picture again. It must be opaque, as the window camera draws over the camera whose picture
    // this is.
    objectFade.Stop();
    if (objectTexture)
        objectTexture->SetAlpha(1);
    EnterWindowView();
    isTransitioning = false;
}

// A failed download is logged and ends here, so the loading count is still taken down and the
// other floors go on. Such a floor has no entry, and GetWindowViewtexture returns null for it.
Task<> ModelhouseObjectVRWindowView::LoadWindowViewTexture(std::string roomType, std::string floor) {
    host.setLoading(true);
    // Indexing creates the type's list if there is none. This reference is not used after the
    // download, since ClearWindowViewTexture may have emptied the map by then.
    const auto& held = WindowViewTextures[roomType];
    if (std::ranges::none_of(held, [&](const auto& entry) { return entry.first == floor; })) {
        try {
            const std::string url =
                provider->Stage().AssetBundleEndPoint + "/modelhouse/windowview/" + roomType + "/" + floor + "f.jpg";
            auto texture = co_await DownloadTexture(url, PixelFormat::RGBA8, Sampling::Flat());
            // Looked up and tested again, because the map may have been cleared, or the same floor
            // stored by another download, during the await.
            auto& list = WindowViewTextures[roomType];
            if (std::ranges::none_of(list, [&](const auto& entry) { return entry.first == floor; }))
                list.emplace_back(floor, std::move(texture));
        } catch (const std::exception& error) {
            Logger("ModelhouseObjectVRUI").WriteWarning("No window view: {}", error.what());
        }
    }
    host.setLoading(false);
}

// Each load owns its strings: the floors are moved out one by one and the type is copied.
Task<> ModelhouseObjectVRWindowView::LoadWindowViewTextures(std::string roomType, std::vector<std::string> floors) {
    std::vector<Task<>> loads;
    loads.reserve(floors.size());
    for (std::string& floor : floors)
        loads.push_back(LoadWindowViewTexture(roomType, std::move(floor)));
    co_await WhenAll(std::move(loads));
}

void ModelhouseObjectVRWindowView::EnterWindowView() {
    // The plan may have been removed during the dolly; then nothing is laid out and the viewer is
    // not told that the view was entered.
    if (!PlaneViewObject || !windowViewRoot)
        return;
    // Works on a copy, so the plan keeps its hidden ceiling and its place on the rig for the way
    // back.
    SceneObject& copy = Instantiate(*PlaneViewObject, windowViewRoot);
    WindowViewObject = &copy;
    copy.SetLayerRecursively(ModelHouseLayer::HoModel);
    // Position and rotation are reset before the eye's world position is read below; the other way
    // round, the camera would stand where the eye was before the move.
    copy.SetLocalPosition({});
    copy.SetLocalRotation({});
    const Ref<SceneObject> eye = copy.FindDescendant("EyePosition");
    const Ref<SceneObject> window = copy.FindDescendant("WindowView");
    if (WindowViewCamera && eye) {
        WindowViewCamera->Object().SetPosition(eye->Position());
        WindowViewCamera->Object().SetRotation(eye->Rotation());
        // A 1080 by 1920 screen gives 1.78 and keeps 17.5 degrees, as does a taller one. A 3:4
        // screen gives 1.33 and widens the angle to 1.78 / 1.33 * 17.5, about 23.3.
        const float ratio = float(Screen::Height()) / float(Screen::Width());
        WindowViewCamera->lens.fieldOfView =
            ratio >= WindowAspect ? WindowFieldOfView : WindowAspect / ratio * WindowFieldOfView;
    }
    Show(window, true);
    Show(copy.FindDescendant("Celling"), true);
    if (WindowViewCameraController && eye && window)
        WindowViewCameraController->Init(eye->EulerAngles(), *window);

    const int count = ModelhouseObjectVRData::GetWindowViewFloorCount(SelectedRoomType);
    const std::string top = ModelhouseObjectVRData::GetWindowViewFloorString(SelectedRoomType, count - 1);
    UpdateWindowViewTexture(top);
    if (WindowViewSlider) {
        if (count > 1) {
            WindowViewSlider->Object().SetActive(true);
            // Set before SetValue, so that a change event from it carries the value already
            // current, which starts no crossfade and records no click.
            CurrentSlideValue = float(count - 1);
            WindowViewSlider->SetRange(0, float(count - 1), true);
            WindowViewSlider->SetValue(float(count - 1));
            // A copy of the floors without the top one, which was loaded before the dolly. The
            // count above 1 ensures that there is an entry to drop.
            std::vector<std::string> others(*ModelhouseObjectVRData::GetWindowViewFloors(SelectedRoomType));
            others.pop_back();
            host.setLoading(true);
            // The lambda captures nothing and takes the view and the loads as parameters: the
            // closure is gone after this statement, while a coroutine's parameters live on in its
            // frame.
            tasks.Run([](ModelhouseObjectVRWindowView& view, Task<> all) -> Task<> {
                co_await std::move(all);
                view.host.setLoading(false);
            }(*this, LoadWindowViewTextures(SelectedRoomType, std::move(others))));
        } else {
            WindowViewSlider->Object().SetActive(false);
        }
    }
    SetFloorText(top);
    host.entered();
    // The notices are named after the types, and the name must match in full, unlike the templates
    // of the plans.
    if (notice)
        for (const Ref<SceneObject>& child : notice->Children())
            child->SetActive(child->Name() == SelectedRoomType);
    host.record(PinpointEventType::HS_SCREEN_VIEW, {{"section_name", "전망"}});
}

void ModelhouseObjectVRWindowView::SetFloorText(const std::string& floor) {
    screen->SetText("Floor", floor + "층");
}

// Returns null both for a type without a list and for a floor whose photograph has not arrived or
// failed to.
TexturePtr ModelhouseObjectVRWindowView::GetWindowViewtexture(const std::string& roomType,
                                                              const std::string& floor) const {
    const auto found = WindowViewTextures.find(roomType);
    if (found == WindowViewTextures.end())
        return nullptr;
    for (const auto& [name, texture] : found->second)
        if (name == floor)
            return texture;
    return nullptr;
}

void ModelhouseObjectVRWindowView::UpdateWindowViewTexture(const std::string& floor) {
    if (!WindowViewObject)
        return;
    if (const Ref<SceneObject> window = WindowViewObject->FindDescendant("WindowView"))
        if (auto* renderer = window->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
            renderer->OwnMaterial().SetTexture(property::BaseMap, GetWindowViewtexture(SelectedRoomType, floor));
}

void ModelhouseObjectVRWindowView::OnDrag(Vec2 delta) {
    if (WindowViewCameraController)
        WindowViewCameraController->OnDrag(delta);
}

void ModelhouseObjectVRWindowView::OnChangeWindowViewSlider(float value) {
    // Truncates, so 2.9 would still choose index 2.
    const int index = int(value);
    const std::string floor = ModelhouseObjectVRData::GetWindowViewFloorString(SelectedRoomType, index);
    if (value != CurrentSlideValue && WindowViewObject) {
        if (const Ref<SceneObject> window = WindowViewObject->FindDescendant("WindowView")) {
            // The old photograph is read here, before UpdateWindowViewTexture below replaces it on
            // the window; the copy then fades it out over the new one.
            TexturePtr old;
            if (auto* renderer = window->TryGet<MeshRenderer>(); renderer && !renderer->materials.empty())
                old = renderer->OwnMaterial().GetTexture(property::BaseMap);
            SceneObject& fading = Instantiate(*window, window->Parent());
            const Ref<SceneObject> fadingRef = &fading;
            // Routine and copy are kept as a pair, so that Release can end a crossfade midway and
            // remove its copy.
            WindowViewEffects.emplace_back(tasks.Run(ChangeWindowEffect(fadingRef, old)), fadingRef);
        }
        host.record(PinpointEventType::HS_SCREEN_CLICK,
                    {{"section_name", "전망"}, {"button_name", "층드래그"}, {"status_value", floor}});
    }
    UpdateWindowViewTexture(floor);
    SetFloorText(floor);
    // Set last, as the comparison above needs the previous value.
    CurrentSlideValue = value;
}

// The copy lies on the window itself and is drawn after it, so it covers the new floor until it has faded.
Task<> ModelhouseObjectVRWindowView::ChangeWindowEffect(Ref<SceneObject> fadeWindow, TexturePtr texture) {
    auto* renderer = fadeWindow ? fadeWindow->TryGet<MeshRenderer>() : nullptr;
    // Without a crossfade material from Start, the copy's own material serves; with neither, the
    // copy goes at once and the floor changes without a fade.
    const MaterialPtr fade = WindowViewTransparentMaterial ? WindowViewTransparentMaterial
                             : renderer                    ? renderer->SharedMaterial()
                                                           : nullptr;
    if (!fade) {
        Destroy(fadeWindow);
        co_return;
    }
    // A clone for each fade, so that quick changes of floor fade independently and the shared
    // material keeps its colour.
    MaterialPtr material = fade->Clone();
    material->SetTexture(property::BaseMap, texture);
    material->SetColor(colors::White);
    renderer->SetMaterial(material);
    float elapsed = 0;
    while (elapsed < CrossfadeSeconds) {
        co_await NextFrame();
        // The copy may have been destroyed during the wait for the frame.
        if (!fadeWindow)
            co_return;
        elapsed += Time::Delta();
        // Over half a second, the alpha is 0.6 after 0.2 seconds and exactly 0 at the end.
        material->SetColor(Color{1, 1, 1, elapsed >= CrossfadeSeconds ? 0 : 1 - elapsed / CrossfadeSeconds});
    }
    Destroy(fadeWindow);
}

// Destroyed rather than only forgotten, so that their memory goes at once, whoever still holds them.
void ModelhouseObjectVRWindowView::ClearWindowViewTexture() {
    for (const auto& floors : std::views::values(WindowViewTextures))
        for (const TexturePtr& image : std::views::values(floors))
            if (image)
                image->Destroy();
    WindowViewTextures.clear();
}

void ModelhouseObjectVRWindowView::Release() {
    // The list is emptied first, and each routine is stopped before its copy goes, so none runs on
    // with a destroyed window.
    for (auto& [routine, copy] : std::exchange(WindowViewEffects, {})) {
        routine.Stop();
        Destroy(copy);
    }
    // Let go before the copy is destroyed, since Init gave the controller that copy's window.
    if (WindowViewCameraController)
        WindowViewCameraController->Release();
    if (WindowViewObject)
        DestroyImmediate(WindowViewObject);
    WindowViewObject = nullptr;
    // Comes after the copy is gone, so no window is left showing a destroyed photograph.
    ClearWindowViewTexture();
}

// Downloads under way end with the viewer: what they would fill is gone, and the next opening starts afresh.
void ModelhouseObjectVRWindowView::Stop() {
    // First, because a download finishing after the clearing below would fill the map again.
    tasks.StopAll();
    ClearWindowViewTexture();
    // A stopped StartWindowView no longer reaches the steps that clear the flag, and a stopped
    // fade may leave the picture half transparent, so both are put right here.
    isTransitioning = false;
    objectFade.Stop();
    if (objectTexture)
        objectTexture->SetAlpha(1);
}

}  // namespace plinth::modelhouse
