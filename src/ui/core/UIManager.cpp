/*
 * Makes screens and tags from templates, steps the open screens each frame and turns back presses
 * into calls on the back stack. `createdUIs` holds the screens made so far, for reuse and for the
 * final clean-up; `activeUIs` holds those that get frame steps. A screen joins the second list in
 * `OpenScreen` and leaves it in `CloseScreen`, not when it hides itself. `Do` notes a back press
 * and `LastDo` delivers it, after the screens' own last step.
 */
#include "ui/core/UIManager.h"

#include "engine/assets/AssetSource.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "framework/messaging/HostMessageManager.h"
#include "ui/core/UiMessages.h"
#include "ui/helpers/UiState.h"

#include <algorithm>

namespace plinth::inline ui {
namespace {

constexpr std::string_view SceneLabelLayers[] = {"Danji/Canvas", "DanjiHoPanelManager", "DanjiAreaBuildings/Canvas",
                                                 "Ground/facility_tag_canvas(Clone)"};

// Shared by the tag classes and by successive managers, so the numbers run on.
int nextTagId = 0;

}  // namespace

UIManager::UIManager(const PlinthDataProvider& dataProvider)
    : templates(&BuiltInAssets()), dataProvider(dataProvider) {}

void UIManager::Initialize() {
    screenSize = Screen::Metrics().size;
}

void UIManager::Begin() {
    HostMessageManager::Instance().AddHandler(HostMessageManager::ModuleTarget, this, &UIManager::OnMessage);
}

void UIManager::Do() {
    CheckResolution();

    auto& throttle = Service<ThrottleHandler>();
    int animations = 0;
    ForEachActive([&](ScreenUI& screen) {
        screen.Do();
        if (const std::string_view reason = screen.FullThrottle(); !reason.empty())
            throttle.RequestFullThrottle(reason);
        animations += screen.AnimationCount();
    });

    // Comes after the screens' `Do`, so the press goes to whichever receiver is on top once they
    // have opened and closed things. A host message and the Escape key in one frame make a single
    // press.
    if (std::exchange(hostPressedBack, false) || Service<Input>().GetKeyDown(Key::Escape))
        backStack.Press();
    // Must precede the check below, which uses the count it updates.
    CountAnimations(animations);
    if (animationingCount > 0)
        throttle.RequestFullThrottle(fmt::format("UIManager:Do AnimationingCount = {}", animationingCount));
}

void UIManager::LastDo() {
    ForEachActive(&ScreenUI::LastDo);
    backStack.Deliver();
}

void UIManager::End(bool) {
    // Later pushes are refused and later presses find no receiver.
    backStack.Drop();
}

void UIManager::Release(ReleaseReason reason) {
    // By index, since closing one screen may open another.
    for (std::size_t i = 0; i < createdUIs.size(); ++i) {
        // Held as a pointer to the screen, not to the list entry, because `Close` may add a screen
        // and move the entries.
        if (ScreenUI* screen = createdUIs[i].Get()) {
            screen->Close();
            screen->Release(reason);
            Destroy(screen->Object());
        }
    }
    createdUIs.clear();
    activeUIs.clear();
    HostMessageManager::Instance().RemoveHandler(HostMessageManager::ModuleTarget, this, &UIManager::OnMessage);
}

void UIManager::Show(bool show) {
    // Stored before the root is looked up, so `IsShow` reports the request even in a scene without
    // screens.
    isShow = show;
    // A scene without screens has nothing to show or hide.
    if (!screenRoot && !(screenRoot = Service<Scenes>().Find("PlinthUI")))
        return;
    const float alpha = show ? 1 : 0;
    SetScreensAlpha(alpha);
    for (const std::string_view path : SceneLabelLayers)
        if (const Ref<SceneObject> layer = Service<Scenes>().Find(path))
            layer->GetOrAddComponent<CanvasGroup>().alpha = alpha;
}

void UIManager::HideUIForScreenShot() {
    // `isShow` stays as it is, so `IsShow` still reports the last `Show`.
    SetScreensAlpha(0);
}

void UIManager::PushBackButtonEventReceiver(IBackButtonEventReceiver& receiver) {
    if (backStack.Push(receiver))
        GetLogger().WriteDebug("PushBackButtonEventReceiver {}", ShortTypeName(typeid(receiver)));
}

void UIManager::PopBackButtonEventReceiver(IBackButtonEventReceiver& receiver) {
    if (backStack.Remove(receiver))
        GetLogger().WriteDebug("PopBackButtonEventReceiver {}", ShortTypeName(typeid(receiver)));
}

ScreenUI& UIManager::OpenScreen(const std::type_info& type, const UIParam& param, bool outOfCanvasGroup) {
    Ref<ScreenUI> screen = Created(type);
    GetLogger().WriteDebug("{}: {}", screen ? "Activate" : "Initialize", ShortTypeName(type));
    // `outOfCanvasGroup` counts only when the screen is made here. A preloaded screen moves from
    // its waiting place to the screen root at its first opening.
    if (!screen)
        screen = CreateScreen(type, outOfCanvasGroup ? Ref<SceneObject>() : ScreenRoot());
    else if (preloadedRoot && screen->Object().Parent() == preloadedRoot)
        screen->Object().SetParent(ScreenRoot(), Keep::Local);

    screen->Begin(param);
    // A screen that hid itself is still listed, so opening it again runs `Begin` but dispatches no
    // `MessageUIOpened`.
    if (std::ranges::find(activeUIs, screen) == activeUIs.end()) {
        activeUIs.push_back(screen);
        Dispatcher::Get<MessageUIOpened>().Dispatch(*screen);
    }
    if (screen->IsLastLayer())
        screen->Object().SetAsLastSibling();
    return *screen;
}

void UIManager::PreLoadScreen(const std::type_info& type, const UIParam& param) {
    if (!preloadedRoot)
        preloadedRoot = Service<Scenes>().Find("PreloadedUI/Canvas");
    // Without the waiting place nothing is made, and the first `Open` creates the screen instead.
    if (!preloadedRoot || Created(type))
        return;

    // The screen is wired but not added to `activeUIs`, so it gets neither `Begin` nor frame steps
    // until it is opened.
    CreateScreen(type, preloadedRoot).PreLoad(param);
    GetLogger().WriteDebug("PreLoad: {}", ShortTypeName(type));
}

void UIManager::CloseScreen(const std::type_info& type) {
    const Ref<ScreenUI> screen = Created(type);
    // Passes over a screen that still waits under `preloadedRoot` and one made outside the root.
    if (!screen || !screenRoot || screen->Object().Parent() != screenRoot)
        return;

    screen->Close();
    std::erase(activeUIs, screen);
    Dispatcher::Get<MessageUIClosed>().Dispatch(*screen);
}

Ref<ScreenUI> UIManager::FindScreen(bool (*matches)(ScreenUI*)) const {
    // `matches` may be handed null for a screen that is gone, so it has to accept that; a
    // `dynamic_cast` of null gives null.
    const auto found = std::ranges::find_if(activeUIs, matches, &Ref<ScreenUI>::Get);
    return found == activeUIs.end() ? nullptr : *found;
}

TagUI& UIManager::AttachTag(const std::type_info& type, SceneObject& parent) {
    const std::string name = ShortTypeName(type);
    // The number tells tags of one class apart: with `nextTagId` at 4 the object's name ends in
    // ":4", and the next tag of whatever class gets ":5".
    auto& tag = static_cast<TagUI&>(Make(type, "tags", fmt::format("{}:{}", name, nextTagId++), parent));
    tag.Initialize();
    tag.Begin(parent);
    GetLogger().WriteDebug("Attach: {}", name);
    return tag;
}

WidgetOwner& UIManager::Make(const std::type_info& type, std::string_view folder, std::string name,
                             Ref<SceneObject> parent) {
    const auto maker = makers.find(type);
    if (maker == makers.end())
        throw std::logic_error(ShortTypeName(type) + " is not registered with the UIManager");

    WidgetOwner* made = nullptr;
    SceneObject& source = templates->Template(fmt::format("ui/{}/{}.json", folder, ShortTypeName(type)));
    Instantiate(source, parent, [&](SceneObject& object) {
        object.SetName(std::move(name));
        // The maker runs the `construct` given to `Register` before the two pointers below are
        // set, so `construct` must not use `UICollection()` or `DataProvider()`.
        made = &maker->second(object);
        if (auto* screen = dynamic_cast<ScreenUI*>(made)) {
            screen->collection = this;
            screen->provider = &dataProvider;
        }
    });
    return *made;
}

ScreenUI& UIManager::CreateScreen(const std::type_info& type, Ref<SceneObject> parent) {
    auto& screen = static_cast<ScreenUI&>(Make(type, "screens", ShortTypeName(type), std::move(parent)));
    // Listed before `Initialize`, so that a request for the same class from inside it finds this
    // screen and doesn't make a second.
    createdUIs.emplace_back(screen);
    screen.Initialize();
    return screen;
}

Ref<ScreenUI> UIManager::Created(const std::type_info& type) const {
    // Compares the exact class, so a derived screen doesn't answer for its base. Entries whose
    // screen is gone are skipped, and the class can then be made anew.
    for (const Ref<ScreenUI>& created : createdUIs)
        if (const ScreenUI* screen = created.Get(); screen && typeid(*screen) == type)
            return created;
    return {};
}

void UIManager::ForEachActive(const std::function<void(ScreenUI&)>& step) {
    // A copy, so that a step may open and close screens.
    for (const Ref<ScreenUI>& screen : std::vector(activeUIs))
        if (screen && std::ranges::find(activeUIs, screen) != activeUIs.end())
            step(*screen);
}

SceneObject& UIManager::ScreenRoot() {
    // The root is looked up again whenever the stored reference is empty.
    if (!screenRoot && !(screenRoot = Service<Scenes>().Find("PlinthUI")))
        throw MissingReference("The scene has no active object \"PlinthUI\"");
    return *screenRoot;
}

void UIManager::SetScreensAlpha(float alpha) {
    // The root's group alone: those below it belong to fades and clips, and must come back as they were.
    ScreenRoot().GetOrAddComponent<CanvasGroup>().alpha = alpha;
}

void UIManager::CountAnimations(int running) {
    // Moves one at a time to log each change: going from 1 to 3 writes 2 and 3, and going back
    // writes 2 and 1.
    while (animationingCount < running)
        GetLogger().WriteDebug("UIManager:OnEnterAnimation = {}", ++animationingCount);
    while (animationingCount > running)
        GetLogger().WriteDebug("UIManager:OnExitAnimation = {}", --animationingCount);
}

void UIManager::CheckResolution() {
    // `Initialize` stores the starting size, so only a later change is passed on.
    if (screenSize == Screen::Metrics().size)
        return;
    screenSize = Screen::Metrics().size;
    UiHelper::State().ChangeResolution(screenSize.x, screenSize.y);
}

void UIManager::OnMessage(const MessageHandler& message) {
    // Only sets a flag, which the next `Do` takes and clears; several "back" messages before then
    // count as one press.
    if (message.Text() == "back")
        hostPressedBack = true;
}

}  // namespace plinth::inline ui
