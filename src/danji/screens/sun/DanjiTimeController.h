#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/Seasons.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Text;
}

namespace plinth::danji {

class DanjiClock;

/// The time panel of the window view: it shows the sky's clock, runs and stops it, and steps through the seasons.
class DanjiTimeController : public ScreenUI {
public:
    void Construct(DanjiClock& sceneClock) { clock = &sceneClock; }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Do() override;
    /// Stops the clock where it is.
    void Close() override;

    std::string_view FullThrottle() const override { return isTimePlaying ? "DanjiTimeController:Playing" : ""; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetPlaying(bool playing);
    void OnClickDateButton();
    void ShowClock();
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next);
    void OnChangeCameraState(DanjiCameraState previous, DanjiCameraState current);

    DanjiClock* clock = nullptr;
    Ref<Text> hours, minutes, meridiem;
    std::array<Ref<SceneObject>, SeasonCount> seasonButtons;
    bool isTimePlaying = false;
};

}  // namespace plinth::danji
