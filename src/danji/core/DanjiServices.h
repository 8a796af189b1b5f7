#pragma once

#include "engine/scene/Ref.h"

namespace plinth::inline engine {
class Camera;
class Sky;
}  // namespace plinth::inline engine

namespace plinth::inline framework {
class DiagnosticManager;
class IInputManager;
class IPlinthFramework;
class PlinthDataProvider;
class ThrottleHandler;
}  // namespace plinth::inline framework

namespace plinth::inline data {
class DanjiAssetBundleHelper;
class NetworkManager;
}  // namespace plinth::inline data

namespace plinth::inline ui {
class IUICollection;
class UiIndicatorHandler;
}  // namespace plinth::inline ui

namespace plinth::danji {

class DanjiAreaBuildings;
class DanjiCullingSystem;
class DanjiGround;
class DanjiHoPanelManager;
class DanjiInitStackCameras;
class DanjiManager;
class DanjiRenderer;
class DanjiRendertextureCenter;
class DanjiSunPosition;
class IDanjiCameraController;
class IDanjiSelection;
class LoadedDanji;
class TagRelocators;

/// What the parts of the complex scene share. The scene's context owns it and all it names, so it outlives every scene
/// object; they get it through `Construct`, and pass it on to what they make.
struct DanjiServices {
    IPlinthFramework& framework;
    const PlinthDataProvider& dataProvider;
    DiagnosticManager& diagnostics;
    ThrottleHandler& throttle;
    IInputManager& input;
    NetworkManager& network;
    DanjiAssetBundleHelper& bundles;
    IUICollection& ui;
    UiIndicatorHandler& indicators;
    const LoadedDanji& danji;
    IDanjiSelection& selection;
    /// Above the parts: only the selection's rules, the screens and the launcher use it, where they ask it for more
    /// than one thing.
    DanjiManager& manager;

    Ref<Camera> mainCamera;
    Ref<IDanjiCameraController> camera;
    Ref<DanjiInitStackCameras> stackCameras;
    Ref<DanjiRendertextureCenter> renderTextures;

    Ref<DanjiRenderer> buildings;

    Ref<DanjiHoPanelManager> hoPanels;
    Ref<TagRelocators> tagRelocators;

    Ref<DanjiGround> ground;
    Ref<DanjiAreaBuildings> areaBuildings;
    Ref<DanjiSunPosition> sunPosition;
    Ref<Sky> sky;

    Ref<DanjiCullingSystem> culling;
};

}  // namespace plinth::danji
