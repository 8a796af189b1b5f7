#include "app/DanjiInstaller.h"

#include "app/ProjectContext.h"
#include "data/bundles/AssetBundleManager.h"
#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/loading/DanjiFetcher.h"
#include "data/rest/NetworkManager.h"
#include "engine/Engine.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/diagnostics/DiagnosticPanel.h"
#include "framework/diagnostics/StringTableManager.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "framework/input/InputManager.h"
#include "framework/lifecycle/PlinthFramework.h"
#include "framework/lifecycle/ProjectConfig.h"
#include "ui/UiComponents.h"
#include "ui/core/UIManager.h"
#include "ui/dev/DevManager.h"
#include "ui/dev/LoadingPanelForTest.h"
#include "ui/popups/FrameworkUI.h"

namespace plinth::app {

namespace {

/// The services of the complex scene, each declared after those it uses.
class DanjiContext final : public SceneContext {
public:
    explicit DanjiContext(SceneObject& scene) : scene(scene) {
        const std::vector<IDataFetcher*> fetchers = {&danjiFetcher, &bundles, &strings};
        RegisterCommonScreens(screens, input, plinthFramework);
        InScene<LoadingPanelForTest>().Construct(fetchers, dev);
        plinthFramework.Construct(provider.Options(), frameworkScreens,
                                  {.managers = {&network, &input, &screens, &dev, &diagnostics, &strings, &bundles},
                                   .dataFetchers = fetchers,
                                   .sessionEndListeners = {&danjiFetcher, &bundles}});

        Engine::Current().On(FramePhase::Finish).Add(&diagnostics, [this] {
            Service<ThrottleHandler>().Tick(diagnostics);
        });
    }

private:
    template <class T>
    T& InScene() const {
        return *scene.GetComponentInChildren<T>(Inactive::Include);
    }

    SceneObject& scene;
    const PlinthDataProvider& provider = Service<ProjectContext>().dataProvider;
    const ProjectConfig project = ProjectConfig::Current();
    PlinthFramework& plinthFramework = InScene<PlinthFramework>();

    NetworkManager network{provider.Stage()};
    InputManager input;
    UIManager screens{provider};
    FrameworkUI frameworkScreens{screens};
    DevManager dev{screens, provider};
    DiagnosticManager diagnostics{provider.Options(), InScene<DiagnosticPanel>()};
    StringTableManager strings{[this] { return network.StringTableAPI.GetStringTable(); }};
    AssetBundleManager bundles{provider, {DanjiAssetBundleFetchDescriptor(provider, project)}};
    DanjiAssetBundleHelper danjiBundles{project, bundles};
    DanjiFetcher danjiFetcher{plinthFramework, danjiBundles, diagnostics, network, provider, frameworkScreens};
};

}  // namespace

std::unique_ptr<SceneContext> InstallDanjiScene(Scene& scene) {
    return std::make_unique<DanjiContext>(scene.Container());
}

}  // namespace plinth::app
