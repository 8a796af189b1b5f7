/*
 * Builds the services of the model house's loader scene and connects them with the tour scene that
 * is opened later. The base fetches the bundle, the manager looks it up through a function, and
 * the scene manager runs a callback that constructs the tour's components. If the model house is
 * missing, a message box offers to quit. Several callbacks reach members by `this`, so they must
 * run while the context lives.
 */
#include "app/ModelhouseInstaller.h"

#include "app/ModeSceneContext.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/ModelhouseScreens.h"
#include "modelhouse/core/ModelhouseAssetBundleFetchDescriptor.h"
#include "modelhouse/exhibits/VimeoController.h"

namespace plinth::app {

namespace {

using namespace modelhouse;

/// The services of the model house's loader scene, each declared after those it uses.
class ModelhouseContext final : public ModeSceneContext {
public:
    // The outer function is called while the base is still being made and may use base members
    // that exist by then. The inner one merely stores a way to report a failure and needs
    // `frameworkScreens` when it is called.
    explicit ModelhouseContext(SceneObject& scene)
        : ModeSceneContext(scene, [this] {
              return std::vector{
                  ModelhouseAssetBundleFetchDescriptor(provider, project, [this] { ReportMissingModelhouse(); })};
          }) {
        RegisterModelhouseScreens(screens, manager, plinthFramework, input, network);
        StartFramework({.managers = {&network, &input, &screens, &dev, &strings, &bundles, &diagnostics, &manager},
                        .dataFetchers = {&bundles, &strings},
                        .sessionEndListeners = {&bundles, &sceneManager}});
    }

private:
    // Video controllers live in the tour scene, not in the loader scene, so they can get `screens`
    // only once the tour exists. Inactive ones are included, or a video switched on later would
    // have none.
    void ConstructVideoScreens(Scene& tour) {
        for (const Ref<VimeoController>& video :
             tour.Container().GetComponentsInChildren<VimeoController>(Inactive::Include))
            video->Construct(screens);
    }

    // Quitting is the one choice given, as without its bundle this mode has nothing to show.
    void ReportMissingModelhouse() {
        frameworkScreens.OpenMessageBox({.title = "모델하우스를 열 수 없어요",
                                         .text = "찾을 수 없는 모델하우스입니다.\n주소를 확인해 주세요.",
                                         .choices = {{"종료", [this] { plinthFramework.Quit(); }}},
                                         .insistent = true});
    }

    // The callback uses `manager`, which is declared after this member, so no tour may be
    // installed before the constructor is through. It returns null because the tour has no context
    // of its own: its services are owned here.
    PlinthSceneManager sceneManager{{}, [this](Scene& tour) {
                                        ConstructTourScene(tour, manager, input, provider);
                                        ConstructVideoScreens(tour);
                                        return std::unique_ptr<SceneContext>();
                                    }};
    // The bundle is looked up when the manager asks, not now, since at this point the framework
    // has not started and the download may not be done.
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
