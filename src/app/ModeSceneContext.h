#pragma once

#include "app/ProjectContext.h"
#include "data/bundles/AssetBundleManager.h"
#include "data/rest/NetworkManager.h"
#include "engine/scene/Scenes.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/diagnostics/StringTableManager.h"
#include "framework/input/InputManager.h"
#include "framework/lifecycle/PlinthFramework.h"
#include "framework/lifecycle/ProjectConfig.h"
#include "ui/core/UIManager.h"
#include "ui/dev/DevManager.h"
#include "ui/popups/FrameworkUI.h"

namespace plinth::app {

/// The framework's services that every mode scene has, each declared after those it uses. A mode's context derives
/// from it and declares its own services after these, so that they go first.
class ModeSceneContext : public SceneContext {
public:
    ~ModeSceneContext() override;

protected:
    /// The bundles that the mode needs before it begins; asked for once the services above the bundles are there.
    using BundleDescriptors = std::function<std::vector<AssetBundleFetchDescriptor>()>;

    ModeSceneContext(SceneObject& scene, const BundleDescriptors& descriptors);

    /// Hands the framework its participants, once the mode has made and registered its own.
    void StartFramework(PlinthFramework::Participants participants);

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
    DiagnosticManager diagnostics;
    StringTableManager strings{[this] { return network.StringTableAPI.GetStringTable(); }};
    AssetBundleManager bundles;
};

}  // namespace plinth::app
