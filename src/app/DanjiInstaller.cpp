#include "app/DanjiInstaller.h"

#include "app/ProjectContext.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/tags/TagRelocators.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "danji/camera/DanjiCameraController.h"
#include "danji/camera/DanjiInitStackCameras.h"
#include "danji/camera/DanjiRendertextureCenter.h"
#include "danji/environment/DanjiAreaBuildings.h"
#include "danji/environment/DanjiGround.h"
#include "danji/environment/DanjiSunPosition.h"
#include "danji/interior/DanjiHoInteriorLightController.h"
#include "danji/launcher/DanjiCommands.h"
#include "danji/launcher/pictures/ListingPictures.h"
#include "danji/scene/DanjiCullingSystem.h"
#include "danji/scene/DanjiManager.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/screens/DanjiScreens.h"
#include "data/bundles/AssetBundleManager.h"
#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/loading/DanjiFetcher.h"
#include "data/rest/NetworkManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/sky/Sky.h"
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
#include "ui/helpers/UiIndicatorHandler.h"
#include "ui/popups/FrameworkUI.h"

namespace plinth::app {

namespace {

using namespace danji;

/// The services of the complex scene, each declared after those it uses.
class DanjiContext final : public SceneContext {
public:
    explicit DanjiContext(SceneObject& scene) : scene(scene) {
        const std::vector<IDataFetcher*> fetchers = {&danjiFetcher, &bundles, &strings};
        ConnectComplex();
        RegisterCommonScreens(screens, input, plinthFramework);
        RegisterDanjiScreens(screens, services, input, dev);
        AddDanjiCommands(dev.Commands(), manager, pictures);
        InScene<LoadingPanelForTest>().Construct(fetchers, dev);
        plinthFramework.Construct(
            provider.Options(), frameworkScreens,
            {.managers = {&network, &input, &screens, &dev, &diagnostics, &manager, &pictures, &strings, &bundles},
             .dataFetchers = fetchers,
             .sessionEndListeners = {&danjiFetcher, &bundles}});

        Engine::Current().On(FramePhase::Finish).Add(&diagnostics, [this] {
            Service<ThrottleHandler>().Tick(diagnostics);
        });
    }

private:
    void ConnectComplex() {
        auto& camera = InScene<DanjiCameraController>();
        camera.Construct(input);
        services.camera = camera;
        InScene<DanjiHoInteriorLightController>().Construct(services.camera);
        services.mainCamera = camera.GetCamera();
        services.stackCameras = InScene<DanjiInitStackCameras>();
        services.renderTextures = InScene<DanjiRendertextureCenter>();

        services.buildings = Constructed<DanjiRenderer>();
        services.hoPanels = InScene<DanjiHoPanelManager>();
        services.tagRelocators = tagRelocators;

        services.ground = Constructed<DanjiGround>();
        services.areaBuildings = Constructed<DanjiAreaBuildings>();
        services.sunPosition = InScene<DanjiSunPosition>();
        services.sky = InScene<Sky>();
        services.sky->viewer = camera.Object();

        services.culling = culling;
        Engine::Current().On(FramePhase::Animation).Add(&culling, [this] { culling.Tick(services); });
    }

    template <class T>
    T& Constructed() const {
        T& component = InScene<T>();
        component.Construct(services);
        return component;
    }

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

    UiIndicatorHandler indicators{screens, [this] { return bool(manager.Selection().SelectedDong()); }};
    DanjiServices services{plinthFramework, provider, diagnostics,  Service<ThrottleHandler>(),
                           input,           network,  danjiBundles, screens,
                           indicators,      manager};
    TagRelocators tagRelocators{services};
    DanjiCullingSystem culling;
    DanjiManager manager{services, danjiFetcher, scene};
    ListingPictures pictures{services};
};

}  // namespace

std::unique_ptr<SceneContext> InstallDanjiScene(Scene& scene) {
    return std::make_unique<DanjiContext>(scene.Container());
}

}  // namespace plinth::app
