/*
 * Sets up what the model house's screens need: launch options, a network that talks to a local
 * sample service, a manager and the registered screens. The constructor gives the provider its
 * options first, then registers components and screens, creates the intro and audio objects and
 * initialises the manager last. Begin is not called and the bundle callback returns null, so a
 * test opens its screens directly through `ui`.
 */
#pragma once

#include "data/rest/NetworkManager.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/lifecycle/PlinthSceneManager.h"
#include "modelhouse/ModelhouseComponents.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/ModelhouseScreens.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "sample/service/SampleService.h"
#include "tests/ui/UiTest.h"
#include "ui/popups/FrameworkUI.h"

namespace plinth::modelhouse {

/// The model house's screens against the sample service, with a manager that has not loaded its gallery.
class ModelhouseScreenTest : public HeadlessContext, public UiTest {
protected:
    explicit ModelhouseScreenTest(std::string marketingSource = "") {
        provider.Update({.mode = PlinthMode::Modelhouse,
                         .stage = stage,
                         .modelhouseId = "101",
                         .campaignId = "5001",
                         .mktSource = std::move(marketingSource)});
        RegisterModelhouseComponents();
        RegisterModelhouseScreens(ui, manager, *this, input, network);
        SceneObject::Create("[ModelhouseIntro]").AddComponent<VideoPlayer>();
        Instantiate(BuiltInAssets().Template("modelhouse/AudioController.json")).SetName("AudioController");
        manager.Initialize();
    }

    ~ModelhouseScreenTest() override {
        // The screens close before the manager that they use goes.
        ui.End(true);
        ui.Release(ReleaseReason::SESSION_END);
        // The manager was initialised but not begun, so it is released without End or FinalEnd.
        manager.Release(ReleaseReason::SESSION_END);
    }

    ModelhouseAudioController& Audio() { return manager.AudioController(); }

    // Declared before `stage`, which takes its addresses from it, and `stage` before `network`,
    // because members are initialised in the order of their declaration.
    sample::SampleService service;
    // All addresses lead to the same service, and only the paths /apt and /v2 tell the two APIs
    // apart.
    const PlinthStage stage{.StageString = "dev",
                            .AssetBundleEndPoint = service.Address(),
                            .SpHost = service.Address(),
                            .API = service.Address() + "/apt",
                            .APIV2 = service.Address() + "/v2"};
    NetworkManager network{stage};
    DiagnosticManager diagnostics{provider.Options()};
    FrameworkUI frameworkScreens{ui};
    PlinthSceneManager scenes{{.minLoadingTime = 0}};
    // Last, so that it is destroyed first, while what it was given still exists.
    ModelhouseManager manager{ui, provider, scenes, diagnostics, frameworkScreens, [] { return nullptr; }};
};

}  // namespace plinth::modelhouse
