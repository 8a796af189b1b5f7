/*
 * Builds the attribute lists of the model house's usage events and passes them on to the general
 * event recorder. Callers fill `before` and `after`, and the ad name goes between them, so the
 * order of attributes is settled here. `TourCampaign` reads the launch options anew at each call
 * and holds only a reference, so the options must outlive it.
 */
#include "modelhouse/core/TourAnalytics.h"

#include "engine/Engine.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/util/Text.h"

namespace plinth::modelhouse {

namespace {

const char* AdNameOf(TourAdName name) {
    return name == TourAdName::Complex ? "코르반타본동주상복합" : "코르반타하버뷰";
}

}  // namespace

void RecordTourEvent(PinpointEventType type, ScreenType screen, EventAttributes before, const EventAttributes& after,
                     TourAdName name) {
    // With "button_name" in `before` and "ad_code" in `after`, the event carries button_name,
    // ad_name, ad_code.
    before.emplace_back("ad_name", AdNameOf(name));
    before.insert(before.end(), after.begin(), after.end());
    RecordEvent(type, screen, before);
}

int TourCampaign::CampaignId() const {
    // "12" gives 12; a text that does not parse gives 0, which `AddCampaignCode` then writes as
    // "0".
    return ParseNumber<std::int32_t>(LaunchOptionsProvider.Options().campaignId).value_or(0);
}

const std::string& TourCampaign::MktSource() const {
    return LaunchOptionsProvider.Options().mktSource;
}

void TourCampaign::AddCampaignCode(EventAttributes& attributes) const {
    if (Service<AWSPinpointManager>().Settings().campaignId.empty())
        attributes.emplace_back("ad_code", std::to_string(CampaignId()));
}

}  // namespace plinth::modelhouse
