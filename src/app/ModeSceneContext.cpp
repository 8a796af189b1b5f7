/*
 * Makes the framework services common to the mode scenes and registers the common screens. A
 * derived context then adds its own services and calls `StartFramework`, which hands over the
 * participants and begins the regular tick of diagnostics.
 */
#include "app/ModeSceneContext.h"

#include "engine/Engine.h"
#include "framework/diagnostics/DiagnosticPanel.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "ui/UiComponents.h"
#include "ui/dev/LoadingPanelForTest.h"

namespace plinth::app {

ModeSceneContext::ModeSceneContext(SceneObject& scene, const BundleDescriptors& descriptors)
    : scene(scene), diagnostics(provider.Options(), InScene<DiagnosticPanel>()), bundles(provider, descriptors()) {
    RegisterCommonScreens(screens, input, plinthFramework);
}

ModeSceneContext::~ModeSceneContext() = default;

void ModeSceneContext::StartFramework(PlinthFramework::Participants participants) {
    // Must stay before the next statement, which moves `participants` away and would leave no
    // fetchers to read.
    InScene<LoadingPanelForTest>().Construct(participants.dataFetchers, dev);
    plinthFramework.Construct(provider.Options(), frameworkScreens, std::move(participants));
    Engine::Current().On(FramePhase::Finish).Add(&diagnostics, [this] {
        Service<ThrottleHandler>().Tick(diagnostics);
    });
}

}  // namespace plinth::app
