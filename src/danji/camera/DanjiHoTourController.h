#pragma once

#include "danji/camera/IDanjiCameraController.h"

#include <memory>

namespace plinth::inline engine {
struct Touch;
}

namespace plinth::inline framework {
class IInputManager;
}

namespace plinth::danji {

class DanjiHoTourGuides;
class TourWalker;

/// The walk through the selected unit: a tap, or an arrow of the pad in front of the eye, takes one stride. It listens
/// and shows its guides for as long as it lives.
class DanjiHoTourController final : public Tracked, public IDanjiHoTourController {
public:
    DanjiHoTourController(Camera& camera, IInputManager& input, float interiorScale);
    ~DanjiHoTourController();

    /// Once a frame, after the camera has moved. Taps walk even while the guides are not shown.
    void Do(bool showGuides);

    bool MoveByTouch() const override;
    Vec3 NextPosition() override;

private:
    void OnTouchDown(const Touch& touch);
    void OnTouch(const Touch& touch);
    void OnTouchUp(const Touch& touch);

    std::unique_ptr<TourWalker> walker;
    Ref<DanjiHoTourGuides> guides;
    /// How far the first finger has moved since it went down on the scene, in pixels.
    std::optional<float> touchMagnitude;
};

}  // namespace plinth::danji
