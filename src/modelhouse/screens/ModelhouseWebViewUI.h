#pragma once

#include "framework/diagnostics/AnalyticsTypes.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class RectTransform;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelhouseAudioController;
class ModelhouseWebPage;

/// A page of the model house full screen, under a header with a return button: the surroundings, a room type's VR
/// tour or a video. The page shows once it has loaded; an error closes the screen. An address that starts with "/" is
/// a page of the stage's web host, since a bundle cannot know the host it is served with.
class ModelhouseWebViewUI : public ScreenUI, public IBackButtonEventReceiver {
public:
    struct ModelhouseWebViewUIParam {
        /// Ends the interaction of the beacon that opened the screen, as `ModelhouseUIPopup` gives it; empty when no
        /// beacon did. A viewer that opens a film page hands its own on: the beacon then ends as the page closes, while
        /// the viewer stays open over the tour.
        std::function<void()> Interaction;
        /// That of the opener, for the close event and, with the surroundings, the view event.
        ScreenType screenType = ScreenType::PLINTH_SALE3DTOUR;
        std::string Url;
        bool MuteAmbientAudio = false;
        bool UseBackButton = false;
        /// The device may turn the screen any way while the page is open; it is upright again afterwards.
        bool UseAutoRotation = false;
    };

    ModelhouseWebViewUI();
    ~ModelhouseWebViewUI() override;

    void Construct(ModelhouseAudioController& audio);

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;
    /// Only with `UseBackButton`; otherwise the press is swallowed.
    void OnBackButtonEventReceived() override;

    /// `url` itself, or on `host` when it is a path there.
    static std::string PageAddress(std::string_view url, std::string_view host);

private:
    void OnClickReturn();
    void OnCompleteLoadWebView();
    int TopMargin() const;

    std::unique_ptr<ModelhouseWebPage> page;
    Ref<RectTransform> WebviewRectTransform;
    Ref<ModelhouseAudioController> audioController;
    ModelhouseWebViewUIParam uiParam;
    bool open = false;
    bool audioAlreadyMuted = false;
};

}  // namespace plinth::modelhouse
