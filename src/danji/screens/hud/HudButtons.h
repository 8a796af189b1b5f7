#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Animator;
}

namespace plinth::inline framework {
class InputManager;
struct MouseParams;
}  // namespace plinth::inline framework

namespace plinth::danji {

class HudSelectPopup;
class ListingDetails;

/// The bar at the bottom of the complex and building views: the filter of listings, and the choice of price.
class HudButtons : public ScreenUI {
public:
    void Construct(const DanjiServices& danji, ListingDetails& listingDetails, InputManager& inputManager);
    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;

private:
    Task<> SetButtonVisibleAsync();
    void UpdateItemButton();
    /// True when that opened it.
    bool TogglePopup(HudSelectPopup& popup, std::string_view trigger);
    void CloseSelectPopup();
    void OnChangeCameraBeginState(DanjiCameraState previous, DanjiCameraState next);
    void OnMouseDown(const MouseParams& mouse);

    const DanjiServices* services = nullptr;
    ListingDetails* details = nullptr;
    InputManager* input = nullptr;
    Ref<Animator> bar, popups;
};

}  // namespace plinth::danji
