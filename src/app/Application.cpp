/*
 * Brings the program up on a running engine: error reports and the theme come from the launch
 * options, then component types and scenes are registered by name, and last the launcher scene is
 * loaded. A scene is defined by a function that fetches its template and, for the loading and mode
 * scenes, an install function that wires up its components. The loading scene takes what the
 * launcher left in `ProjectContext`, so the launcher has to run first.
 */
#include "app/Application.h"

#include "app/DanjiInstaller.h"
#include "app/LaunchNotice.h"
#include "app/Launcher.h"
#include "app/ModelhouseInstaller.h"
#include "app/ProjectContext.h"
#include "danji/DanjiComponents.h"
#include "data/DataComponents.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Log.h"
#include "framework/FrameworkComponents.h"
#include "framework/diagnostics/SentryOptionsConfiguration.h"
#include "framework/lifecycle/LoadingSceneController.h"
#include "framework/lifecycle/SceneNames.h"
#include "modelhouse/ModelhouseComponents.h"
#include "ui/UiComponents.h"

namespace plinth::app {

void RegisterAllComponents() {
    RegisterFrameworkComponents();
    RegisterDataComponents();
    RegisterUiComponents();
    danji::RegisterDanjiComponents();
    modelhouse::RegisterModelhouseComponents();
    RegisterComponents<Launcher>();
}

namespace {

std::unique_ptr<SceneContext> InstallLoadingScene(Scene& scene) {
    auto& controller = *scene.Container().GetComponentInChildren<LoadingSceneController>();
    ProjectContext& context = Service<ProjectContext>();
    // The exchange empties the shared slot, so the pending load of the mode scene has one owner
    // and a later loading scene cannot take it again.
    controller.Construct(context.loading, std::exchange(context.modeScene, std::nullopt));
    controller.failed.Add([] { ShowLaunchNotice("화면을 열 수 없어요", "잠시 후 다시 시도해 주세요."); });
    return nullptr;
}

// The lambda keeps the pointer `file`, not a copy of the text, and reads it when the template is
// asked for. Pass a string that lives as long as the definition, as the literals below do.
void DefineScene(const char* name, const char* file, decltype(SceneDefinition::install) install = {}) {
    Service<Scenes>().Define(name, {[file] { return Ref(BuiltInAssets().Template(file)); }, std::move(install)});
}

void DefineScenes() {
    DefineScene(LauncherSceneName, "scenes/Launcher.json");
    DefineScene(LoadingSceneName, "scenes/Loading.json", InstallLoadingScene);
    DefineScene("Danji", "scenes/Danji.json", InstallDanjiScene);
    DefineScene("Modelhouse", "scenes/Modelhouse.json", InstallModelhouseScene);
    DefineScene(ExitSceneName, "scenes/Exit.json");
}

}  // namespace

void StartApplication() {
    const LaunchOptions& options = Service<ProjectContext>().dataProvider.Options();
    // A wrong address for reports is no reason not to start.
    Guarded([&] { ConfigureErrorReports(options); });
    Theme::Select(options.UiTheme() == LaunchOptions::NorvaleTheme ? "norvale" : "hestara");

    // Types and scenes are looked up by name, so both must be registered before the load below.
    RegisterAllComponents();
    DefineScenes();
    Service<Scenes>().Load(LauncherSceneName);
}

}  // namespace plinth::app
