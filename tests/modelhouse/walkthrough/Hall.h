#pragma once

#include "data/rest/NetworkManager.h"
#include "engine/assets/AssetBundle.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/ModelhouseManager.h"
#include "tests/ui/UiTest.h"
#include "ui/popups/FrameworkUI.h"

namespace plinth::modelhouse {

class ModelhouseMainUI;
class ModelhousePlayer;

/// Half the side of the hall, whose floor is the navigation mesh.
constexpr float HalfSide = 8;

/// A hall 16 m square, walked through the model house's own manager and screens from a bundle of one scene, as the
/// framework would run them.
class Hall : public UiTest {
protected:
    /// Registers the model house; a test registers what its scene adds and then calls `StartTour`.
    explicit Hall(std::string_view scene);
    ~Hall() override;

    /// Comes up to the character choice, puts it away and walks the tour for two seconds, as `character` if it is
    /// given.
    void StartTour(std::string_view character = {});

    ModelhousePlayer& Avatar();
    Vec3 Where();
    ModelhouseMainUI& Hud();
    static SceneObject& Find(std::string_view path);
    static bool IsShown(std::string_view path) { return Find(path).ActiveSelf(); }
    /// The name of the virtual camera that the tour's camera follows.
    static std::string LiveCamera();
    void WalkTo(Vec3 destination);

private:
    /// The framework's frame step, which reaches the avatar through the manager.
    struct Driver : Component {
        void Construct(ModelhouseManager& driven) { manager = &driven; }
        void Update() override { manager->Do(); }
        void LateUpdate() override { manager->LastDo(); }
        ModelhouseManager* manager = nullptr;
    };

    AssetBundle bundle;

protected:
    PlinthDataProvider options{{.mode = PlinthMode::Modelhouse, .modelhouseId = "101"}};
    DiagnosticManager diagnostics{options.Options()};
    FrameworkUI frameworkScreens{ui};
    NetworkManager network{options.Stage()};
    PlinthSceneManager scenes{{.minLoadingTime = 0}, [this](Scene& tour) {
                                  ConstructTourScene(tour, manager, input, options);
                                  return std::unique_ptr<SceneContext>();
                              }};
    ModelhouseManager manager{ui, options, scenes, diagnostics, frameworkScreens, [this] { return &bundle; }};
};

}  // namespace plinth::modelhouse
