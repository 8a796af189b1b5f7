/*
 * Gathers distinct reasons between ticks, and each tick writes them as one comma-separated value
 * and starts afresh.
 */
#include "framework/diagnostics/ThrottleHandler.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline framework {

void ThrottleHandler::RequestFullThrottle(std::string_view reason) {
    if (std::ranges::find(reasons, reason) == reasons.end())
        reasons.emplace_back(reason);
}

void ThrottleHandler::Tick(IDiagnostic& diagnostic) {
    // Requests for "a", "b" and "a" give "a,b"; without requests an empty text is still published.
    diagnostic.AddDiagnosticData("full_throttle_requests", fmt::format("{}", fmt::join(reasons, ",")));
    Clear();
}

}  // namespace plinth::inline framework
