#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Animator;
class Button;
class RawImage;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelhouseZoneSpot;
class TourStations;

/// A small card that tells of one zone of the tour, steps through the zones in the tour's order and sends the avatar
/// to the one it shows. It steps aside while a full-screen view covers the tour.
class ModelhouseZoneUI : public ScreenUI {
public:
    void Construct(TourStations& stations) { tourStations = &stations; }

    void Initialize() override;
    /// Closes at once when the avatar is in no zone.
    void Begin(const UIParam& param) override;
    void Close() override;

    void SetZone(const Ref<ModelhouseZoneSpot>& spot);
    void OnClickPrevButton();
    void OnClickNextButton();
    void OnClickCloseUIButton();
    void OnClickGoButton();
    void OnHide(bool value);

    const Ref<ModelhouseZoneSpot>& GetZoneSpot() const { return ZoneSpot; }

private:
    Ref<Button> PrevButton, NextButton, GoButton;
    Ref<RawImage> Image;
    Ref<engine::Animator> Animator;
    Ref<ModelhouseZoneSpot> ZoneSpot;
    bool listening = false;
    TourStations* tourStations = nullptr;
};

}  // namespace plinth::modelhouse
