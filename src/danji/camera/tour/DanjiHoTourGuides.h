#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace plinth::inline engine {
class Camera;
}

namespace plinth::danji {

class TourWalker;

/// The compass dial and the pad of arrows that lie in front of the eye. The dial keeps to north; the pad turns with the
/// eye, and offers only the arrows whose way is open. An arrow's direction is its rotation in the template.
class DanjiHoTourGuides final : public Component {
public:
    void Construct(Camera& eye, TourWalker& tourWalker);
    /// Once a frame, after the camera has moved.
    void Do(bool visible);

    /// Takes a stride to the side of the screen that was tapped, if its arrow is offered: left, right, back below the
    /// dial, or else forwards.
    void Tap(Vec2 position);

    void Describe(Fields& fields) override;

private:
    struct Arrow {
        Ref<SceneObject> object;
        /// Clockwise from straight ahead.
        float degrees = 0;
    };

    void Place();
    bool IsOffered(float degrees) const;

    Ref<SceneObject> compass, pad;
    std::vector<Arrow> arrows;
    Ref<Camera> camera;
    Ref<TourWalker> walker;
};

}  // namespace plinth::danji
