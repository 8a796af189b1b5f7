#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {

class DanjiHoRenderer;
class WindowViewScreens;

/// The conductor of the complex's screens: it follows the camera's views, opens what belongs to each, and steps back
/// through them.
class DanjiUI : public ScreenUI {
public:
    DanjiUI();
    ~DanjiUI() override;

    void Construct(const DanjiServices& value) { services = &value; }
    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;

private:
    void BeginIntro();
    void UnfocusWindowPoint();
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next);
    void OnChangeCameraState(DanjiCameraState previous, DanjiCameraState current);
    void SelectHo(const Ref<DanjiHoRenderer>& ho);
    /// One step back.
    void UnfocusThis();

    const DanjiServices* services = nullptr;
    std::unique_ptr<WindowViewScreens> windowView;
    DanjiCameraState lastCameraState = DanjiCameraState::None;
};

}  // namespace plinth::danji
