#pragma once

#include "framework/diagnostics/IDiagnostic.h"

#include <string>
#include <string_view>
#include <vector>

namespace plinth::inline framework {

/// Collects, frame by frame, why components want the full frame rate, and publishes that as a diagnostic value.
/// Use `Service<ThrottleHandler>()`.
class ThrottleHandler {
public:
    /// A reason counts once a frame.
    void RequestFullThrottle(std::string_view reason);
    bool IsThrottling() const { return !reasons.empty(); }
    void Clear() { reasons.clear(); }
    /// Publishes the reasons and forgets them. The scene's installer calls it once a frame.
    void Tick(IDiagnostic& diagnostic);

private:
    std::vector<std::string> reasons;
};

}  // namespace plinth::inline framework
