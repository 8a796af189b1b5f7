#include "modelhouse/core/TourAnalytics.h"

#include "framework/diagnostics/AWSPinpointManager.h"

namespace plinth::modelhouse {

namespace {

constexpr const char* AdName = "코르반타하버뷰";

}  // namespace

void RecordTourEvent(PinpointEventType type, ScreenType screen, EventAttributes before, const EventAttributes& after) {
    before.emplace_back("ad_name", AdName);
    before.insert(before.end(), after.begin(), after.end());
    RecordEvent(type, screen, before);
}

}  // namespace plinth::modelhouse
