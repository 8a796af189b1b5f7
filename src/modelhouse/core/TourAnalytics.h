#pragma once

#include "framework/diagnostics/AnalyticsTypes.h"

namespace plinth::modelhouse {

/// Records a usage event of the tour under the campaign's name, which comes after `before` and ahead of `after`.
void RecordTourEvent(PinpointEventType type, ScreenType screen, EventAttributes before,
                     const EventAttributes& after = {});

}  // namespace plinth::modelhouse
