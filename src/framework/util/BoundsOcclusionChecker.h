#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace plinth::inline engine {
class Camera;
}

namespace plinth::inline framework {

/// Reports when a box enters or leaves a camera's unobstructed view.
class BoundsOcclusionChecker : public Component {
public:
    using OnChange = std::function<void(bool wasInView, bool inView)>;

    /// Reports once at once, changed or not.
    void Init(Camera& viewer, const Bounds& box, OnChange listener);
    /// The box is in the frustum, and nothing on the layer `HoProjection` hides its centre.
    bool IsInView() const;

private:
    void Update() override;
    void Report(bool inView) { onChange(std::exchange(lastInView, inView), inView); }

    Ref<Camera> camera;
    Bounds bounds;
    OnChange onChange;
    bool lastInView = false;
};

}  // namespace plinth::inline framework
