#pragma once

#include "danji/core/DanjiServices.h"

namespace plinth::inline engine {
class SceneObject;
struct RaycastHit;
struct Touch;
}  // namespace plinth::inline engine

namespace plinth::danji {

/// Turns taps on the scene into selections: of a building in the complex view, of a unit in the building view.
class TouchPicker : public Tracked {
public:
    explicit TouchPicker(const DanjiServices& services);

    /// Seconds since a finger last touched the scene.
    float StayingTime() const;

private:
    void OnTouchDown(const Touch& touch);
    void OnTouch(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    RaycastHit CastAtPointer() const;
    void Select(const RaycastHit& hit) const;

    const DanjiServices& services;
    Ref<SceneObject> touchDownObject;
    double lastTouchTime;
};

}  // namespace plinth::danji
