#pragma once

#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {
class Camera;
}

namespace plinth::inline ui {

/// Places its object, a quad ten units wide, so that it fills a camera's view, and starts the video player at or above
/// it as soon as that is prepared.
class FillScreen final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<Camera> camera;
};

}  // namespace plinth::inline ui
