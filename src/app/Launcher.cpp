/*
 * Decides which mode to open and starts its scenes. The mode comes from the launch options or, if
 * they name none, from a choice in the standalone launcher; both ways end in `LoadLoadingScene`.
 * That looks the mode up in the configurations read from the template and leaves the result in
 * `ProjectContext` for the loading scene.
 */
#include "app/Launcher.h"

#include "app/LaunchNotice.h"
#include "app/ProjectContext.h"
#include "danji/launcher/StandaloneUI.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Host.h"
#include "framework/diagnostics/Logger.h"
#include "framework/lifecycle/SceneNames.h"

namespace plinth::app {

void Launcher::Describe(Fields& fields) {
    fields("loadingConfigures", loadingConfigures);
    fields("standaloneUITemplate", standaloneUITemplate);
}

void Launcher::Start() {
    Logger::GlobalInitialize("PLINTH");
    Host().OnWillLoad();

    PlinthDataProvider& provider = Service<ProjectContext>().dataProvider;
    if (provider.Options().mode == PlinthMode::None)
        Instantiate(*standaloneUITemplate, {}, provider, [this](PlinthMode mode) { LoadLoadingScene(mode); });
    else
        LoadLoadingScene(provider.Options().mode);
}

void Launcher::LoadLoadingScene(PlinthMode mode) {
    // The match is by the mode's text, so a configuration's `plinthModeName` must be spelled
    // exactly as `ToString` gives it.
    const auto found = std::ranges::find(loadingConfigures, ToString(mode), &LoadingConfigures::plinthModeName);
    if (found == loadingConfigures.end()) {
        Logger("Launcher").WriteWarning("There is no scene for the mode {}", ToString(mode));
        return ShowLaunchNotice("지원하지 않는 화면이에요", "이 버전에서는 열 수 없는 화면입니다.");
    }

    // The loading scene's install function reads `loading` and `modeScene` from here, so both must
    // be set before that scene is installed.
    ProjectContext& context = Service<ProjectContext>();
    context.loading = *found;
    Service<Scenes>().Load(LoadingSceneName);
    // Asked for together, both scenes load in the next frame, and the mode scene's start-up does not wait a frame more.
    context.modeScene = Service<Scenes>().LoadAdditive(found->nextSceneName);
}

}  // namespace plinth::app
