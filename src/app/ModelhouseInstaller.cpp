#include "app/ModelhouseInstaller.h"

#include "app/ProjectContext.h"
#include "data/bundles/AssetBundleManager.h"
#include "data/rest/NetworkManager.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/diagnostics/DiagnosticPanel.h"
#include "framework/diagnostics/StringTableManager.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "framework/input/InputManager.h"
#include "framework/lifecycle/PlinthFramework.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "framework/lifecycle/ProjectConfig.h"
#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/core/ModelhouseAssetBundleFetchDescriptor.h"
#include "modelhouse/core/ModelhouseManager.h"
#include "modelhouse/screens/ModelhouseScreens.h"
#include "modelhouse/walkthrough/VimeoController.h"
#include "ui/UiComponents.h"
#include "ui/core/UIManager.h"
#include "ui/dev/DevManager.h"
#include "ui/dev/LoadingPanelForTest.h"
#include "ui/popups/FrameworkUI.h"

namespace plinth::app {

namespace {

using namespace modelhouse;

/// The services of the model house's loader scene, each declared after those it uses.
class ModelhouseContext final : public SceneContext {
public:
    explicit ModelhouseContext(SceneObject& scene) : scene(scene) {
        const std::vector<IDataFetcher*> fetchers = {&bundles, &strings};
        RegisterCommonScreens(screens, input, plinthFramework);
        RegisterModelhouseScreens(screens, manager, plinthFramework, input, network);
        InScene<LoadingPanelForTest>().Construct(fetchers, dev);
        plinthFramework.Construct(
            provider.Options(), frameworkScreens,
            {.managers = {&network, &input, &screens, &dev, &strings, &bundles, &diagnostics, &manager},
             .dataFetchers = fetchers,
             .sessionEndListeners = {&bundles, &sceneManager}});

        Engine::Current().On(FramePhase::Finish).Add(&diagnostics, [this] {
            Service<ThrottleHandler>().Tick(diagnostics);
        });
    }

private:
    template <class T>
    T& InScene() const {
        return *scene.GetComponentInChildren<T>(Inactive::Include);
    }

    void ConstructVideoScreens(Scene& tour) {
        for (const Ref<VimeoController>& video :
             tour.Container().GetComponentsInChildren<VimeoController>(Inactive::Include))
            video->Construct(screens);
    }

    void ReportMissingModelhouse() {
        frameworkScreens.OpenMessageBox({.title = "모델하우스를 열 수 없어요",
                                         .text = "찾을 수 없는 모델하우스입니다.\n주소를 확인해 주세요.",
                                         .choices = {{"종료", [this] { plinthFramework.Quit(); }}},
                                         .insistent = true});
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
    AssetBundleManager bundles{
        provider, {ModelhouseAssetBundleFetchDescriptor(provider, project, [this] { ReportMissingModelhouse(); })}};
    PlinthSceneManager sceneManager{{}, [this](Scene& tour) {
                                        ConstructTourScene(tour, manager, input);
                                        ConstructVideoScreens(tour);
                                        return std::unique_ptr<SceneContext>();
                                    }};
    ModelhouseManager manager{screens, provider, sceneManager, diagnostics, frameworkScreens, [this] {
                                  return bundles.TryGetAssetBundle(
                                      ModelhouseBundleName(project, provider.Options().modelhouseId));
                              }};
};

}  // namespace

std::unique_ptr<SceneContext> InstallModelhouseScene(Scene& scene) {
    return std::make_unique<ModelhouseContext>(scene.Container());
}

}  // namespace plinth::app
