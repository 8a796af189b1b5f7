#pragma once

#include "danji/core/DanjiCameraState.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

class IDanjiCameraController;

/// Carries the light on its object along with the camera while that rests inside a unit, and is inactive otherwise.
class DanjiHoInteriorLightController final : public Component {
public:
    void Construct(const Ref<IDanjiCameraController>& followed);
    void Describe(Fields& fields) override;

private:
    void OnChangeCameraState(DanjiCameraState previous, DanjiCameraState state);
    void LateUpdate() override;

    Vec3 offset{0, -0.2f, 0};
    Ref<IDanjiCameraController> camera;
};

}  // namespace plinth::danji
