#pragma once

#include "danji/camera/IDanjiCameraController.h"

#include <memory>

namespace plinth::inline engine {
struct Touch;
}

namespace plinth::danji {

struct DanjiServices;
class DanjiHoTourGuides;
class TourWalker;

/// The walk through the selected unit: a tap, or an arrow of the pad in front of the eye, takes one stride. It listens
/// and shows its guides for as long as it lives.
class DanjiHoTourController final : public Tracked, public IDanjiHoTourController {
public:
    explicit DanjiHoTourController(const DanjiServices& services);
    ~DanjiHoTourController();

    void Do();

    bool MoveByTouch() const override;
    Vec3 NextPosition() override;

private:
    void OnTouchDown(const Touch& touch);
    void OnTouch(const Touch& touch);
    void OnTouchUp(const Touch& touch);

    const DanjiServices& services;
    std::unique_ptr<TourWalker> walker;
    Ref<DanjiHoTourGuides> guides;
    /// How far the first finger has moved since it went down on the scene, in pixels.
    std::optional<float> touchMagnitude;
};

}  // namespace plinth::danji
