/*
 * Builds the services of the complex scene as members of one context and links them to components
 * found in the scene. The base class makes the framework's services first, then the members here
 * are made, `ConnectComplex` fills the shared `services`, screens and commands are registered, and
 * the framework starts. Parts reach each other through `services`, so what a part finds there
 * depends on the order of these steps.
 */
#include "app/DanjiInstaller.h"

#include "app/ModeSceneContext.h"
#include "danji/DanjiCommands.h"
#include "danji/DanjiManager.h"
#include "danji/DanjiScreens.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/tags/TagRelocators.h"
#include "danji/buildings/units/DanjiHoPanelManager.h"
#include "danji/camera/DanjiCameraController.h"
#include "danji/camera/DanjiInitStackCameras.h"
#include "danji/camera/DanjiRendertextureCenter.h"
#include "danji/core/LoadedDanji.h"
#include "danji/environment/DanjiAreaBuildings.h"
#include "danji/environment/DanjiCullingSystem.h"
#include "danji/environment/DanjiGround.h"
#include "danji/environment/DanjiSunPosition.h"
#include "danji/interior/DanjiHoInteriorLightController.h"
#include "danji/launcher/pictures/ListingPictures.h"
#include "danji/scene/DanjiSelection.h"
#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/loading/DanjiFetcher.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/sky/Sky.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "ui/helpers/UiIndicatorHandler.h"

namespace plinth::app {

namespace {

using namespace danji;

/// The services of the complex scene, each declared after those it uses.
class DanjiContext final : public ModeSceneContext {
public:
    // The descriptor function runs inside the base's constructor, when no member of this class
    // exists yet. It may use `provider` and `project`, which the base has made by then, but
    // nothing declared below.
    explicit DanjiContext(SceneObject& scene)
        : ModeSceneContext(scene, [this] { return std::vector{DanjiAssetBundleFetchDescriptor(provider, project)}; }) {
        ConnectComplex();
        RegisterDanjiScreens(screens, services, input, dev);
        AddDanjiCommands(dev.Commands(), manager, pictures);
        // Comes last, when each participant is made and `services` is filled, because the
        // framework is given the addresses of these members.
        StartFramework(
            {.managers = {&network, &input, &screens, &dev, &diagnostics, &manager, &pictures, &strings, &bundles},
             .dataFetchers = {&danjiFetcher, &bundles, &strings},
             .sessionEndListeners = {&danjiFetcher, &bundles}});
    }

private:
    // Fills `services` step by step and hands it to components on the way. The renderer, for
    // example, is constructed when the camera entries are set but the ground, sun and sky are not,
    // so moving a line changes what a component finds in its `Construct`.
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
        // The tick is given `services` at the time of the call, so culling works with the entries
        // as they are then.
        Engine::Current().On(FramePhase::Animation).Add(&culling, [this] { culling.Tick(services); });
    }

    // Finds the scene's `T`, inactive ones included, and gives it the services. The scene must
    // hold one, since the result of the search is dereferenced unchecked.
    template <class T>
    T& Constructed() const {
        T& component = InScene<T>();
        component.Construct(services);
        return component;
    }

    // Members are destroyed in reverse order, from `pictures` back to this one, and the base's
    // network and bundles go after them.
    DanjiAssetBundleHelper danjiBundles{project, bundles};
    DanjiFetcher danjiFetcher{plinthFramework, danjiBundles, diagnostics, network, provider, frameworkScreens};

    // The function reads `selection`, which is made further down, so it must not be called before
    // then.
    UiIndicatorHandler indicators{screens, [this] { return bool(selection.SelectedDong()); }};
    LoadedDanji danji{provider};
    // `selection` and `manager` are not constructed yet here. `services` can refer to them, but
    // nothing may call them through it until their own constructors have run.
    DanjiServices services{plinthFramework, provider, diagnostics,  Service<ThrottleHandler>(),
                           input,           network,  danjiBundles, screens,
                           indicators,      danji,    selection,    manager};
    TagRelocators tagRelocators{services};
    DanjiCullingSystem culling;
    /// Comes before the loading, because it hears of the downloads that fail then.
    DanjiSelection selection{services};
    DanjiManager manager{services, danji, selection, danjiFetcher, scene};
    ListingPictures pictures{services};
};

}  // namespace

std::unique_ptr<SceneContext> InstallDanjiScene(Scene& scene) {
    return std::make_unique<DanjiContext>(scene.Container());
}

}  // namespace plinth::app
