#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"
#include "ui/core/ScreenUI.h"

#include <functional>

namespace plinth::inline ui {
class DevManager;
}

namespace plinth::danji {

class UnitViews;

/// The card at the top of the complex scene and the controls that hang from it. It takes the device's back button.
class DanjiHeader : public ScreenUI, public IBackButtonEventReceiver {
public:
    struct DanjiHeaderParam {
        Action BackAction, ExitAction;
    };

    DanjiHeader();
    ~DanjiHeader() override;

    /// `lastView` answers the view that the camera last came to rest in.
    void Construct(const DanjiServices& danji, const DevManager& devManager, const UnitViews& unitViews,
                   std::function<DanjiCameraState()> lastView);
    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Do() override;
    void Close() override;
    std::string_view FullThrottle() const override;
    void OnBackButtonEventReceived() override;

private:
    struct Parts;

    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next);
    void OnChangeCameraState(DanjiCameraState previous, DanjiCameraState current);
    void OnStartedIn(DanjiCameraState state);
    void PlayChange(std::string_view clip);
    void OnAreaUnitChanged();
    void ShowAreaUnitSwitch(bool enabled);
    void OnScreenShown(const ScreenUI& screen, bool shown);

    const DanjiServices* services = nullptr;
    const DevManager* dev = nullptr;
    const UnitViews* views = nullptr;
    std::function<DanjiCameraState()> lastView;
    std::unique_ptr<Parts> parts;
    bool hasSettled = false;
};

}  // namespace plinth::danji
