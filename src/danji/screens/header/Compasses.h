#pragma once

#include "danji/core/DanjiServices.h"
#include "danji/screens/header/CompassStrip.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {

/// A dial whose child "Needle" turns against the main camera's heading.
class Compass : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    Ref<SceneObject> needle;
    /// The turn, in degrees, at which the needle's picture points north.
    int imageAngleOffset = -90;
};

/// The header's compass strip as a screen by itself.
class HorizontalCompass : public ScreenUI {
public:
    void Construct(const DanjiServices& services) { camera = services.camera; }
    void Begin(const UIParam& param) override;
    void Do() override;
    void Close() override;

private:
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next);

    Ref<IDanjiCameraController> camera;
    std::optional<CompassStrip> strip;
};

}  // namespace plinth::danji
