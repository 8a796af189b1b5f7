#pragma once

#include "framework/diagnostics/AnalyticsTypes.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Animator;
class Button;
class RectTransform;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelhouseZoneSpot;
class TourCampaign;
class TourStations;

/// The tour's zones as buttons on a plan of the gallery: the one chosen is described, and the avatar can be sent
/// there. Each button is named after its zone.
class ModelhouseMapUI : public ScreenUI {
public:
    void Construct(TourStations& stations, const TourCampaign& campaign) {
        tourStations = &stations;
        tourCampaign = &campaign;
    }

    void Initialize() override;
    /// Closes at once when the avatar is in no zone; the view is recorded either way.
    void Begin(const UIParam& param) override;

    void SetZone(const Ref<ModelhouseZoneSpot>& spot);
    Ref<RectTransform> FindZoneRectTransform(const Ref<ModelhouseZoneSpot>& spot) const;
    void OnClickPrevButton();
    void OnClickNextButton();
    void OnClickButton();
    void OnClickGo();
    void OnClickZoneButton(const std::string& name);

    const Ref<ModelhouseZoneSpot>& GetZoneSpot() const { return ZoneSpot; }

private:
    void Record(PinpointEventType type, std::string section, const char* buttonName = nullptr) const;
    std::string CurrentSection() const;

    std::vector<Ref<Button>> ZoneButtons;
    Ref<RectTransform> CurrentZoneMark;
    Ref<engine::Animator> Animator;
    Ref<Button> GoButton;
    Ref<ModelhouseZoneSpot> ZoneSpot;
    TourStations* tourStations = nullptr;
    const TourCampaign* tourCampaign = nullptr;
};

}  // namespace plinth::modelhouse
