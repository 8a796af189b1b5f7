#pragma once

#include "framework/diagnostics/AnalyticsTypes.h"

#include <string>

namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::modelhouse {

/// The campaign names under which the model house's events are counted.
enum class TourAdName {
    /// "코르반타하버뷰": the tour's screens and exhibits.
    Tour,
    /// "코르반타본동주상복합": the view at the end of the scene's set-up, and the tour map.
    Complex,
};

/// Records a usage event of the model house under a campaign's name. Its attributes reach the service in the order that
/// each event's own table gives them: `before` holds those that the table puts ahead of "ad_name", `after` those it
/// puts behind it, "ad_code" among them for the events that carry it themselves (`TourCampaign::AddCampaignCode`).
void RecordTourEvent(PinpointEventType type, ScreenType screen, EventAttributes before,
                     const EventAttributes& after = {}, TourAdName name = TourAdName::Tour);

/// The campaign that the launch options name, by which the form and the events that carry it are told apart.
class TourCampaign {
public:
    explicit TourCampaign(const PlinthDataProvider& launchOptions) : LaunchOptionsProvider(launchOptions) {}

    /// The launch option as a number; 0 when it is absent or no number.
    int CampaignId() const;
    const std::string& MktSource() const;
    /// Adds the campaign as "ad_code", unless the host's analytics settings name one, which every event then carries.
    void AddCampaignCode(EventAttributes& attributes) const;

private:
    const PlinthDataProvider& LaunchOptionsProvider;
};

}  // namespace plinth::modelhouse
