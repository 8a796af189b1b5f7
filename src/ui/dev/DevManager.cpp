/*
 * Sets up the developer tools: it registers their screens, fills the command list and opens the
 * console on the stages that have one. Commands act through `ToggleScreen`, `ToggleOverlay` or a
 * direct setting, and most of them capture this manager, which is why `Release` drops them. The
 * debug mode is kept here and announced by message, so that other parts can follow it without
 * polling.
 */
#include "ui/dev/DevManager.h"

#include "engine/assets/AssetSource.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "ui/core/UIManager.h"
#include "ui/core/UiMessages.h"
#include "ui/dev/DevCommandUI.h"
#include "ui/dev/DevInfosUI.h"
#include "ui/dev/DevOverlays.h"
#include "ui/dev/WebViewMessageUI.h"

namespace plinth::inline ui {
namespace {

template <class T>
void ToggleScreen(IUICollection& ui) {
    // A screen that exists but is not visible counts as closed, so the command opens it.
    if (const Ref<T> screen = ui.Find<T>(); screen && screen->IsVisible())
        ui.Close<T>();
    else
        ui.Open<T>();
}

// The object's name in the scenes is the only record that an overlay is on. `SetName` on the new
// object is therefore essential: without it the next call would find nothing and add a second
// overlay. Each overlay needs a name of its own.
template <class T>
void ToggleOverlay(const std::string& name, const std::string& path, const auto&... collaborators) {
    if (const Ref<SceneObject> overlay = Service<Scenes>().Find(name))
        Destroy(overlay);
    else
        Instantiate(BuiltInAssets().Template(path).Require<T>(), {}, collaborators...).Object().SetName(name);
}

void ToggleWebViewTimer() {
    // Does nothing when either object is absent, so the command is harmless in a scene without the
    // timer.
    if (const Ref<SceneObject> diagnostics = Service<Scenes>().Find("DiagnosticUI"))
        if (const Ref<SceneObject> timer = diagnostics->FindChild("WebViewTimer"))
            timer->SetActive(!timer->ActiveSelf());
}

}  // namespace

DevManager::DevManager(UIManager& ui, const PlinthDataProvider& dataProvider) : ui(ui), dataProvider(dataProvider) {
    // The console asks for the commands as early as its `Initialize`, so it gets its manager
    // through this callback.
    ui.Register<DevCommandUI>([this](DevCommandUI& console) { console.Construct(*this); });
    ui.Register<DevInfosUI>();
    ui.Register<WebViewMessageUI>();
    AddViewCommands();
    AddSettingCommands();

    // These do nothing: they are for trying the console's suggestions and conversions.
    commands.Add("sample1", [](int, const std::string&) {});
    commands.Add("sample2", [](double) {});
    commands.Add("sample_3", [](int, float, int) {});
    commands.Add("ditheringtest", [] {});
    commands.Add("showcarline", [] {});
}

void DevManager::FinalBegin() {
    // On other stages the commands are still registered, but nothing here opens the console to
    // type them.
    if (DevCommandState())
        ui.Open<DevCommandUI>({}, true);
}

bool DevManager::DevCommandState() const {
    // The stages are listed one by one, so a new stage has no console until it is added here.
    const PlinthStage& stage = dataProvider.Stage();
    return stage == PlinthStage::Dev() || stage == PlinthStage::Preview() || stage == PlinthStage::Release();
}

void DevManager::SetDebugMode(bool value) {
    // Stored before the message goes out, so a receiver that asks `DebugMode()` gets the new
    // value.
    debugMode = value;
    Dispatcher::Get<MessageUpdateDebugMode>().Dispatch(value);
}

void DevManager::AddViewCommands() {
    commands.Add("devinfo", [this] { ToggleScreen<DevInfosUI>(ui); });
    commands.Add("webviewmessage", [this] { ToggleScreen<WebViewMessageUI>(ui); });
    commands.Add("webviewloadingtimer", ToggleWebViewTimer);
    // The bracketed name is what `ToggleOverlay` searches for on the second call, to remove the
    // overlay again.
    commands.Add("fps", [] { ToggleOverlay<FpsCounter>("[Fps]", "ui/dev/Fps.json"); });
    commands.Add("stats", [this] { ToggleOverlay<StatsOverlay>("[Stats]", "ui/dev/Stats.json", *this); });
    commands.Add("toggleui", [this] { ui.Show(!ui.IsShow()); });
}

void DevManager::AddSettingCommands() {
    // A shorthand with the same effect as "idlerenderframeinterval 1".
    commands.Add("debugrenderframe", [this] { IdleRenderFrameInterval = 1; });
    commands.Add("idlerenderframeinterval", [this](int interval) { IdleRenderFrameInterval = interval; });
    commands.Add("landscape", [] { Screen::SetOrientation(Orientation::LandscapeLeft); });
    commands.Add("portrait", [] { Screen::SetOrientation(Orientation::Portrait); });
    // `Keep` passes the value on in the case it was typed. It must be a single word: a space
    // inside would make two arguments, and `Run` ignores a command whose count doesn't fit.
    commands.Add(
        "sethauth", [](const std::string& hauth) { Service<AWSPinpointManager>().SetTestHauth(hauth); },
        DevCommands::ArgumentCase::Keep);
}

}  // namespace plinth::inline ui
